#pragma once
// The small window that asks for a moment to show on every face: a date (today by default) and a time of day (HH:MM)
// beside it, on the wall clock of a place chosen from a list (the face's by default). Return shows it, Escape closes
// without change; the program turns the choice into the moment. Opened the first time centred on the monitor of the
// face it was asked from, and kept whole on its monitor.
#include <QDate>
#include <QDialog>
#include <QStringList>
#include <QTime>

class QComboBox;
class QDateEdit;
class QTimeEdit;

namespace ui {

namespace widgets {
class KeepOnScreen;
}

class ShowTimeWindow : public QDialog {
    Q_OBJECT

public:
    explicit ShowTimeWindow(QWidget* parent = nullptr);

    // Opens the window with places to choose from, place (an index of places) chosen, its fields set to date and
    // time, and the time field to type in; home: the face it was asked from, on whose monitor a first showing is
    // centred.
    void ask(const QStringList& places, int place, QDate date, QTime time, const QWidget* home = nullptr);

    int place() const;
    QDate date() const;
    QTime time() const;

signals:
    // Return: the date and time chosen, on the wall clock of place (an index of the places asked with), are to be
    // shown.
    void showRequested(int place, QDate date, QTime time);

private:
    QDateEdit* dateEdit_;
    QTimeEdit* timeEdit_;
    QComboBox* placeBox_;
    widgets::KeepOnScreen* keepOnScreen_;
};

} // namespace ui
