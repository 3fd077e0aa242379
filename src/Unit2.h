#pragma once
// The usage and timer dialog: the usage text, the corner placement of the clock, quit and OK, and the countdown
// controls. Its controls are declared in Unit2.ui and are fields of this class by their form names; its handlers
// read and write the clock window's fields through Form1.
#include "ui_Unit2.h"

#include <QWidget>

class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT

public:
    TForm2();
    ~TForm2() override;

    // Shows the dialog, not modal; does nothing while it is shown (it is not even raised), unless the window
    // manager minimised it: then it comes back as it was.
    void showDialog();

    // Event handlers
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button8Click();

private:
    // Puts the clock window's outer top-left corner at (left, top), hides the dialog and presents the face.
    void placeClock(int left, int top);
    // After a stepper: Set enabled, the countdown stopped.
    void stepperTail();
    void boxesChanged();
    void showStopped();
    void showRunning();
};
