#pragma once
// The small window that asks for a moment to show on every face: a time of day (HH:MM) and a day (today, tomorrow,
// yesterday) on the wall clock of the face it was opened on. Return shows it, Escape closes without change; the
// program turns the choice into the moment. Opened the first time centred on the monitor of the face it was asked
// from, and kept whole on its monitor.
#include "model/Preview.h"

#include <QDialog>
#include <QTime>

class QComboBox;
class QLabel;
class QTimeEdit;

namespace ui {

namespace widgets {
class KeepOnScreen;
}

class ShowTimeWindow : public QDialog {
    Q_OBJECT

public:
    explicit ShowTimeWindow(QWidget* parent = nullptr);

    // Opens the window for the place where, its field set to time, today chosen, and the time field to type in;
    // home: the face it was asked from, on whose monitor a first showing is centred.
    void ask(const QString& where, QTime time, const QWidget* home = nullptr);

    QTime time() const;
    model::PreviewDay day() const;

signals:
    // Return: the time and day chosen are to be shown.
    void showRequested(model::PreviewDay day, QTime time);

private:
    QLabel* whereLabel_;
    QTimeEdit* timeEdit_;
    QComboBox* dayBox_;
    widgets::KeepOnScreen* keepOnScreen_;
};

} // namespace ui
