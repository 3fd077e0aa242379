#pragma once
// The choices of an alarm or a timer in アラームとタイマー: its sound (the installed sound theme's alarm sounds, or a
// sound file of one's own, chosen with ファイルを選ぶ...), 試聴 (Try) to hear it, how long a snooze waits (1 to 60
// minutes) and how long it rings unanswered before it gives up (1 to 30 minutes). A sound that cannot be played is
// heard as the theme's, and the line under the sound says so.
#include "model/Alarm.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ui {

class RingChoicesEdit : public QWidget {
    Q_OBJECT

public:
    explicit RingChoicesEdit(QWidget* parent = nullptr);

    model::RingChoices choices() const;
    // Shows choices; a sound file or a theme's sound not offered yet is offered from now on.
    void setChoices(const model::RingChoices& choices);

    // Asks for a sound file; empty where none was chosen. A file dialog unless replaced (tests).
    using FileChooser = std::function<QString(QWidget* parent)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

private:
    // The combo box's entry of sound, added where there is none.
    int offerSound(const QString& sound);
    void soundActivated(int index);
    void trySound();

    QComboBox* soundCombo_;
    QPushButton* tryButton_;
    QLabel* soundNote_;
    QSpinBox* snoozeSpin_;
    QSpinBox* giveUpSpin_;
    FileChooser chooseFile_;
    int chosenIndex_ = 0; // the entry chosen before ファイルを選ぶ..., taken again where no file is chosen
};

} // namespace ui
