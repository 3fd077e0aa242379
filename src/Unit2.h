#pragma once
// The usage and timer dialog. (Minimal for now: the controls the clock window reads.)
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT

public:
    TForm2();
    ~TForm2() override;

    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLineEdit* Edit3 = nullptr;

    // Shows the dialog, not modal; does nothing while it is shown.
    void showDialog();
};
