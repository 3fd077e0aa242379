/*
 * Puts the sound, snooze and give-up choices of one ring on a form and reads them back. The combo
 * box carries each sound as its entry's data, and its last entry opens a file chooser instead of
 * standing for a sound. setChoices and a chosen file both go through offerSound, which finds or
 * adds the entry, so a sound is listed once. chosenIndex_ remembers the last real sound, to return
 * to when no file comes of the chooser. Entries are added but never removed, and only ahead of the
 * last one, so a remembered index keeps meaning the same sound.
 */
#include "ui/RingChoicesEdit.h"

#include "platform/SoundTheme.h"
#include "ui/AlarmBell.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace ui {

namespace {

// The entry that asks for a file holds no sound.
const QString kChooseFile;

// Gives a sound's name in the list. A sound without a translation here goes by its own theme name,
// so that it can still be told apart and chosen.
QString themeSoundName(const QString& sound)
{
    if (sound == QLatin1String("alarm-clock-elapsed"))
        return RingChoicesEdit::tr("アラーム (サウンドテーマ)");
    if (sound == QLatin1String("complete"))
        return RingChoicesEdit::tr("完了 (サウンドテーマ)");
    if (sound == QLatin1String("bell"))
        return RingChoicesEdit::tr("ベル (サウンドテーマ)");
    if (sound == QLatin1String("message"))
        return RingChoicesEdit::tr("メッセージ (サウンドテーマ)");
    return sound;
}

} // namespace

RingChoicesEdit::RingChoicesEdit(QWidget* parent)
    : QWidget(parent),
      soundCombo_(new QComboBox(this)),
      tryButton_(new QPushButton(tr("試聴"), this)),
      soundNote_(new QLabel(this)),
      snoozeSpin_(new QSpinBox(this)),
      giveUpSpin_(new QSpinBox(this)),
      chooseFile_([](QWidget* dialogParent) {
          return QFileDialog::getOpenFileName(dialogParent, tr("音のファイル"), QString(),
                                              tr("音のファイル (*.wav *.ogg *.oga *.flac)"));
      })
{
    soundCombo_->setObjectName(QStringLiteral("soundCombo"));
    soundCombo_->setAccessibleName(tr("音"));
    // No wider for a long file name: the form stays narrow.
    soundCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    soundCombo_->setMinimumContentsLength(12);
    // The default first, offered even where the theme lacks it: it is what a sound that cannot be played falls
    // back to.
    offerSound(model::kDefaultAlarmSound);
    for (const QString& sound : platform::installedAlarmSounds())
        offerSound(sound);
    soundCombo_->addItem(tr("ファイルを選ぶ..."), kChooseFile);
    // Wide enough for every name offered so far, the theme's sounds, in whatever language; a file's long name
    // chosen later is cut rather than widening the form.
    soundCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    soundCombo_->setMinimumWidth(soundCombo_->sizeHint().width());
    soundCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The signals are not connected yet, so chosenIndex_ has to be set by hand here.
    soundCombo_->setCurrentIndex(soundCombo_->findData(model::kDefaultAlarmSound));
    chosenIndex_ = soundCombo_->currentIndex();
    tryButton_->setObjectName(QStringLiteral("tryButton"));
    tryButton_->setAccessibleName(tr("試聴"));
    soundNote_->setObjectName(QStringLiteral("soundNote"));
    soundNote_->setWordWrap(true);
    soundNote_->hide();
    const auto minutes = [this](QSpinBox* box, const char* name, int least, int most, int value,
                                const QString& accessible) {
        // The range comes before the value: a spin box clamps a value to the range it has at that
        // moment.
        box->setObjectName(QLatin1String(name));
        box->setRange(least, most);
        box->setValue(value);
        box->setSuffix(tr(" 分"));
        box->setAccessibleName(accessible);
    };
    minutes(snoozeSpin_, "snoozeSpin", model::kLeastSnoozeMinutes, model::kMostSnoozeMinutes,
            model::kDefaultSnoozeMinutes, tr("再通知までの分"));
    minutes(giveUpSpin_, "giveUpSpin", model::kLeastGiveUpMinutes, model::kMostGiveUpMinutes,
            model::kDefaultGiveUpMinutes, tr("鳴り続ける分"));

    // Try under the sound rather than beside it: the whole field is the sound's, so that the theme's names fit in
    // the narrower timers' form too without widening the window.
    auto* tryRow = new QHBoxLayout;
    tryRow->addWidget(tryButton_);
    tryRow->addStretch(1);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    auto* soundLabel = new QLabel(tr("音:"), this);
    soundLabel->setBuddy(soundCombo_);
    form->addRow(soundLabel, soundCombo_);
    form->addRow(QString(), tryRow);
    form->addRow(soundNote_);
    auto* snoozeLabel = new QLabel(tr("再通知まで:"), this);
    snoozeLabel->setBuddy(snoozeSpin_);
    form->addRow(snoozeLabel, snoozeSpin_);
    auto* giveUpLabel = new QLabel(tr("止めないときに鳴る長さ:"), this);
    giveUpLabel->setBuddy(giveUpSpin_);
    form->addRow(giveUpLabel, giveUpSpin_);

    // activated comes only from the user's own pick, even of the entry already current, so
    // setCurrentIndex in this code never opens the file dialog.
    connect(soundCombo_, &QComboBox::activated, this, &RingChoicesEdit::soundActivated);
    // This runs for changes made by code too. The note spoke of the sound tried before, so it
    // goes. On a pick of the file entry chosenIndex_ keeps the earlier sound, which soundActivated
    // needs afterwards.
    connect(soundCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        soundNote_->hide();
        if (soundCombo_->itemData(index).toString() != kChooseFile)
            chosenIndex_ = index;
    });
    connect(tryButton_, &QPushButton::clicked, this, &RingChoicesEdit::trySound);
}

model::RingChoices RingChoicesEdit::choices() const
{
    model::RingChoices choices;
    // While the file entry is current, as when its dialog is open, there is no sound to read, and
    // the one a new RingChoices starts with stays.
    if (const QString sound = soundCombo_->currentData().toString(); !sound.isEmpty())
        choices.sound = sound;
    choices.snoozeMinutes = snoozeSpin_->value();
    choices.giveUpMinutes = giveUpSpin_->value();
    return choices;
}

void RingChoicesEdit::setChoices(const model::RingChoices& choices)
{
    chosenIndex_ = offerSound(choices.sound);
    soundCombo_->setCurrentIndex(chosenIndex_);
    // The spin boxes clamp minutes outside their range, so choices() may give back other minutes
    // than were set here.
    snoozeSpin_->setValue(choices.snoozeMinutes);
    giveUpSpin_->setValue(choices.giveUpMinutes);
}

// Returns the index of sound's entry. With sounds at 0 to 2 and the file entry at 3, a new sound
// goes in at 3, the file entry moves to 4, and 3 is returned.
int RingChoicesEdit::offerSound(const QString& sound)
{
    if (const int index = soundCombo_->findData(sound); index >= 0)
        return index;
    // Before ファイルを選ぶ..., which stays last.
    const int at = soundCombo_->findData(kChooseFile) < 0 ? soundCombo_->count() : soundCombo_->findData(kChooseFile);
    if (model::isSoundFile(sound)) {
        // The list shows the bare file name. The data keeps the whole sound, and the tooltip shows
        // it, which tells apart two files of the same name in different folders.
        soundCombo_->insertItem(at, QFileInfo(sound).fileName(), sound);
        soundCombo_->setItemData(at, sound, Qt::ToolTipRole);
    } else {
        soundCombo_->insertItem(at, themeSoundName(sound), sound);
    }
    return at;
}

void RingChoicesEdit::soundActivated(int index)
{
    if (soundCombo_->itemData(index).toString() != kChooseFile)
        return;
    const QString file = chooseFile_ ? chooseFile_(window()) : QString();
    const std::optional<QString> sound = model::soundChoice(QFileInfo(file).absoluteFilePath());
    // The dialog was cancelled, or soundChoice did not accept the file: the earlier sound is taken
    // again, else the file entry would stay current as if it were a sound.
    if (file.isEmpty() || !sound) {
        soundCombo_->setCurrentIndex(chosenIndex_);
        return;
    }
    // A file offered before gets its old entry back instead of a second one.
    chosenIndex_ = offerSound(*sound);
    soundCombo_->setCurrentIndex(chosenIndex_);
}

// Plays the sound now chosen and tells from soundRing's answer what was really heard. The note
// stays until a sound is heard as chosen or another entry becomes current.
void RingChoicesEdit::trySound()
{
    switch (soundRing(choices().sound)) {
    case platform::RingSoundPlayed::Chosen:
        soundNote_->hide();
        return;
    case platform::RingSoundPlayed::Fallback:
        soundNote_->setText(tr("この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります"));
        break;
    case platform::RingSoundPlayed::NotPlayed:
        soundNote_->setText(tr("音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません"));
        break;
    }
    soundNote_->show();
}

} // namespace ui
