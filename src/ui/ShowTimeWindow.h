#pragma once
// The small window that asks for a moment to show on every face: a time of day (HH:MM) and a day (today, tomorrow,
// yesterday) on the wall clock of the face it was opened on. Return shows it, Escape closes without change; the
// program turns the choice into the moment.
#include "model/Preview.h"

#include <QDialog>
#include <QTime>

class QComboBox;
class QLabel;
class QTimeEdit;

class ShowTimeWindow : public QDialog {
    Q_OBJECT

public:
    explicit ShowTimeWindow(QWidget* parent = nullptr);

    // Opens the window for the place where, its field set to time, today chosen, and the time field to type in.
    void ask(const QString& where, QTime time);

    QTime time() const;
    model::PreviewDay day() const;

signals:
    // Return: the time and day chosen are to be shown.
    void showRequested(model::PreviewDay day, QTime time);

private:
    QLabel* whereLabel_;
    QTimeEdit* timeEdit_;
    QComboBox* dayBox_;
};
