#include "Unit2.h"

#include "Forms.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
{
    Form2 = this;
    setWindowTitle(QStringLiteral("使用法及び時計配置"));
    CheckBox1 = new QCheckBox(this);
    CheckBox2 = new QCheckBox(this);
    Edit3 = new QLineEdit(QStringLiteral("じっちゃんの名にかけて時間だよ～！"), this);
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::showDialog()
{
    if (!isVisible())
        show();
}
