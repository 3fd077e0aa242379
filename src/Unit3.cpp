#include "Unit3.h"

#include "Forms.h"
#include "controls/DesignProperties.h"
#include "controls/ScreenCentring.h"
#include "controls/WindowShowing.h"

TForm3* Form3 = nullptr;

namespace {

// A fixed frame with a title bar and a close box, above ordinary windows.
constexpr Qt::WindowFlags kMessageFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

} // namespace

TForm3::TForm3() : QWidget(nullptr, kMessageFlags)
{
    Form3 = this;
    setupUi(this);
    controls::applyDesignProperties(this);
    setFixedSize(481, 47);
    new controls::ScreenCentring(this);
}

TForm3::~TForm3()
{
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::showMessageWindow()
{
    controls::showWindow(this);
}
