#pragma once
// The small window that asks for a moment to show on every face: a date (today by default) and a time of day (HH:MM)
// beside it, on the wall clock of a place chosen from a list (the face's by default; today follows the place chosen
// until another date is typed). Return shows it, Escape closes without change; the program turns the choice into the
// moment. Opened the first time centred on the monitor of the face it was asked from, and kept whole on its monitor.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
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
    // A place to choose, and the date its wall clock shows now.
    struct Place {
        QString name;
        QDate today;
    };

    explicit ShowTimeWindow(QWidget* parent = nullptr);

    // Opens the window with places to choose from, place (an index of places) chosen, its fields set to that place's
    // today and to time, and the time field to type in; home: the face it was asked from, on whose monitor a first
    // showing is centred.
    void ask(const QList<Place>& places, int place, QTime time, const QWidget* home = nullptr);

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
    QList<Place> places_;
    int shownPlace_ = -1; // the place chosen, whose today the date field may show
};

} // namespace ui
