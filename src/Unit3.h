#pragma once
// The message window of the countdown. (Minimal for now.)
#include <QLineEdit>
#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT

public:
    TForm3();
    ~TForm3() override;

    QLineEdit* Edit1 = nullptr;

    // Shows the window, not modal; centred on the screen the first time only.
    void showMessageWindow();
};
