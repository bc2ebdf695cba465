#pragma once

#include <QByteArray>
#include <QSocketNotifier>

namespace tilmora {

class PopupWindow;

// The popup program's side of its channel to the main program: requests come
// one a line on standard input, reports go one a line to standard output.
//   "show"   show the window again and bring it to the front
//   "state"  answer "state {json}" with the window's place, size and page count
// Reports of its own: "ready" once the window is shown, "loaded" after each
// page load. The end of standard input means the main program has gone, and
// ends this program.
class PopupChannel {
public:
    explicit PopupChannel(PopupWindow& window);

    void ReportReady();

private:
    // The platform's reading of standard input; it hands what arrives to Receive.
    void ReadRequests();
    void Receive(const QByteArray& bytes);
    void CountLoads();
    void Handle(const QByteArray& request);
    QByteArray State() const;
    static void Report(const QByteArray& line);

    PopupWindow& window_;
    QSocketNotifier input_;
    QByteArray pending_;
    int loads_ = 0;
};

} // namespace tilmora
