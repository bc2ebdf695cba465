#pragma once

#include <QWidget>

namespace tilmora {

class AboutPicture;

// `frmAbout`: the icon, the version line and the credit line. Has no owner, so
// it stays usable beside the main window; destroyed when the user closes it.
class AboutBox : public QWidget {
public:
    AboutBox();

    AboutPicture& Picture() const { return *picture_; }

private:
    AboutPicture* picture_;
};

} // namespace tilmora
