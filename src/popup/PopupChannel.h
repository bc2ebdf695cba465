// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <memory>

namespace tilmora {

class PopupWindow;

// The popup program's side of its channel to the main program: requests come
// one a line on standard input, reports go one a line to standard output, in the
// words of popupprotocol/PopupProtocol.h. The end of standard input means the main
// program has gone, and ends this program.
class PopupChannel {
public:
    explicit PopupChannel(PopupWindow& window);
    ~PopupChannel();
    PopupChannel(const PopupChannel&) = delete;
    PopupChannel& operator=(const PopupChannel&) = delete;

    void ReportReady();

private:
    // The platform's reading of standard input; it hands what arrives to Receive.
    void ReadRequests();
    void Receive(const QByteArray& bytes);
    void CountLoads();
    void Handle(const QByteArray& request);
    QByteArray State() const;
    static void Report(const QByteArray& line);

    // This platform's watch on standard input.
    struct RequestInput;

    PopupWindow& window_;
    std::unique_ptr<RequestInput> input_;
    QByteArray pending_;
    int loads_ = 0;
};

} // namespace tilmora
