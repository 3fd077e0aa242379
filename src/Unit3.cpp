#include "Unit3.h"

#include "Forms.h"

TForm3* Form3 = nullptr;

TForm3::TForm3()
{
    Form3 = this;
    setWindowTitle(QStringLiteral("簡易タイマーからのメッセージ"));
    Edit1 = new QLineEdit(this);
}

TForm3::~TForm3()
{
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::showMessageWindow()
{
    if (!isVisible())
        show();
}
