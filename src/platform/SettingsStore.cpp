#include "platform/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

namespace platform {

namespace {

// QSettings reads a value with a comma that is not in quotes as a list; the model reads the text as written.
QString textOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// QSettings reads anything without complaint, binary junk included, and finds no settings in it: such a file is
// told apart by bytes that no text file holds.
bool isText(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(const QString& path) : path_(path) {}

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/sekaidokei/sekaidokei.conf");
}

SettingsStore::Loaded SettingsStore::load()
{
    QStringList problems;
    model::SettingsValues values;
    const QFileInfo info(path_);
    if (info.exists()) {
        QFile file(path_);
        if (!info.isFile()) {
            problems << tr("ファイルではないため、初期設定を使います");
        } else if (!file.open(QIODevice::ReadOnly)) {
            problems << tr("読めないため (%1)、初期設定を使います").arg(file.errorString());
        } else if (!isText(file.readAll())) {
            problems << tr("設定ファイルではないため、初期設定を使います");
        } else {
            const QSettings settings(path_, QSettings::IniFormat);
            for (const QString& key : settings.allKeys())
                values.insert(key, textOf(settings.value(key)));
            if (settings.status() == QSettings::FormatError)
                problems << tr("設定ではない行があります");
            else if (settings.status() == QSettings::AccessError)
                problems << tr("読めないため、初期設定を使います");
            if (!settings.isWritable())
                problems << tr("書き込めないため、変更は保存されません");
        }
    }

    model::CheckedSettings checked = model::settingsFromValues(values);
    problems << checked.problems;

    known_ = model::valuesFromSettings(checked.settings);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (model::isSettingsKey(it.key()))
            known_.insert(it.key(), it.value());
    }

    Loaded loaded{std::move(checked.settings), problems, QString()};
    if (!problems.isEmpty())
        // One line: the file, then each problem. In Japanese each is a sentence of its own.
        loaded.report = tr("sekaidokei: %1: %2。")
                            .arg(path_, problems.join(tr("。", "between two problems in one line")));
    return loaded;
}

bool SettingsStore::save(const model::Settings& settings)
{
    const model::SettingsValues values = model::valuesFromSettings(settings);
    // Made here and gone at the end: QSettings keeps the file's contents cached between uses, and reads the file
    // again when another program changed it.
    QSettings file(path_, QSettings::IniFormat);
    bool changed = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const auto known = known_.constFind(it.key());
        if (known == known_.cend() || *known != it.value()) {
            file.setValue(it.key(), it.value());
            changed = true;
        }
    }
    for (auto it = known_.cbegin(); it != known_.cend(); ++it) {
        if (!values.contains(it.key())) {
            file.remove(it.key());
            changed = true;
        }
    }
    if (!changed)
        return true;
    file.sync();
    // A FormatError here only says that the file replaced was not all settings; what was written is written.
    if (file.status() == QSettings::AccessError) {
        qWarning("%s", qPrintable(tr("sekaidokei: %1: 設定を書き込めません").arg(path_)));
        return false;
    }
    known_ = values;
    return true;
}

} // namespace platform
