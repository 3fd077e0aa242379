// The settings to and from the values of a whole settings file: each group read in the key table's order, the faces
// found, and what is not used named.
#include "model/AlarmSettings.h"
#include "model/Mark.h"
#include "model/Settings.h"
#include "model/SettingsKeys.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace model {

namespace {

using settings_keys::faceGroup;
using settings_keys::Group;
using settings_keys::groupPrefix;
using settings_keys::kCountdownGroup;
using settings_keys::Key;
using settings_keys::kMarkGroup;
using settings_keys::Result;

// The words of a problem, in the language the program speaks.
struct Problem {
    Q_DECLARE_TR_FUNCTIONS(model::Settings)
};

// Reads the keys of one group in the table's order.
void readGroup(Group group, int faceIndex, const SettingsValues& values, Settings& settings, FaceSettings& face,
               QStringList& problems)
{
    const QString prefix = groupPrefix(group, faceIndex);
    QStringList used;
    for (const Key& k : settings_keys::keys()) {
        if (k.group != group || (k.after && !used.contains(QLatin1String(k.after))) ||
            !settings_keys::applies(k.when, settings, face))
            continue;
        const QString key = prefix + QLatin1String(k.name);
        const auto it = values.constFind(key);
        if (it == values.cend())
            continue;
        if (const Result problem = k.read(key, *it, settings, face))
            problems << *problem;
        else
            used << QLatin1String(k.name);
    }
}

// A group written as the clock writes one of its own but for case or the writing of its number: [face0],
// [COUNTDOWN], [Face01].
bool isVariantGroup(const QString& group)
{
    static const QRegularExpression facePattern(QStringLiteral("^face[0-9]+$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (group.compare(kCountdownGroup, Qt::CaseInsensitive) == 0)
        return group != kCountdownGroup;
    return faceNumber(group) < 0 && facePattern.match(group).hasMatch();
}

// The mark of a group "Mark<Z>", Z 1..9, or 0.
int markNumber(QStringView group)
{
    if (group.size() != kMarkGroup.size() + 1 || !group.startsWith(kMarkGroup))
        return 0;
    const int zone = group.back().digitValue();
    return Mark::of(zone) ? zone : 0;
}

} // namespace

bool isSettingsKey(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QStringView group = slash < 0 ? QStringView() : QStringView(key).left(slash);
    const QStringView name = slash < 0 ? QStringView(key) : QStringView(key).mid(slash + 1);
    Group kind = Group::General;
    if (slash >= 0) {
        if (group == kCountdownGroup)
            kind = Group::Countdown;
        else if (markNumber(group) > 0)
            kind = Group::Mark;
        else if (faceNumber(group.toString()) >= 0)
            kind = Group::Face;
        else
            return false;
    }
    for (const Key& k : settings_keys::keys()) {
        if (k.group == kind && name == QLatin1String(k.name))
            return true;
    }
    return false;
}

CheckedSettings settingsFromValues(const SettingsValues& values)
{
    Settings settings;
    QStringList problems;
    FaceSettings noFace; // what a key of [General] or [Countdown] is given for a face, and leaves alone

    readGroup(Group::General, 0, values, settings, noFace, problems);

    // Every key in a group Face<N> makes a face, known key or not.
    std::set<int> faceNumbers;
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it) {
        if (const qsizetype slash = it->indexOf(QLatin1Char('/')); slash > 0) {
            if (const int number = faceNumber(it->left(slash)); number >= 0)
                faceNumbers.insert(number);
        }
    }
    settings.faces.clear();
    QStringList unusedFaces;
    for (const int number : faceNumbers) {
        if (int(settings.faces.size()) == kMaxFaces) {
            unusedFaces << QLatin1Char('[') + faceGroup(number) + QLatin1Char(']');
            continue;
        }
        FaceSettings face;
        // The faces after the first were added beside it, and added faces keep out of the task bar.
        face.inTaskBar = settings.faces.empty();
        readGroup(Group::Face, number, values, settings, face, problems);
        settings.faces.push_back(face);
    }
    if (settings.faces.empty())
        settings.faces.emplace_back();
    if (!unusedFaces.isEmpty())
        problems << Problem::tr("%1 は使いません (時計は %2 個までです)").arg(namedList(unusedFaces)).arg(kMaxFaces);

    readGroup(Group::Countdown, 0, values, settings, noFace, problems);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        FaceSettings showing;
        showing.zone = zone;
        readGroup(Group::Mark, zone, values, settings, showing, problems);
    }
    if (settings.countdown && !settings.countdown->alarm && !settings.countdown->message) {
        problems << Problem::tr(
            "Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします");
        settings.countdown.reset();
    }
    readAlarmGroups(values, settings.alarms, settings.timers, problems);

    // The keys it does not know, and groups written almost as its own: named, not used. The keys come sorted, so the
    // keys of one group stand together.
    QStringList unknownKeys;
    QStringList variantGroups;
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it) {
        if (isSettingsKey(*it) || isAlarmSettingsKey(*it))
            continue;
        const qsizetype slash = it->indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : it->left(slash);
        if (slash >= 0 && isVariantGroup(group)) {
            const QString named = QLatin1Char('[') + group + QLatin1Char(']');
            if (variantGroups.isEmpty() || variantGroups.back() != named)
                variantGroups << named;
        } else {
            unknownKeys << *it;
        }
    }
    if (!unknownKeys.isEmpty())
        problems << Problem::tr("時計の知らないキー %1 は使いません").arg(namedList(unknownKeys));
    if (!variantGroups.isEmpty())
        problems << Problem::tr("%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません")
                        .arg(namedList(variantGroups));

    return {std::move(settings), std::move(problems)};
}

SettingsValues valuesFromSettings(const Settings& settings)
{
    SettingsValues values;
    const FaceSettings noFace;
    const auto writeGroup = [&](Group group, int index, const FaceSettings& face) {
        const QString prefix = groupPrefix(group, index);
        for (const Key& k : settings_keys::keys()) {
            if (k.group != group || !settings_keys::applies(k.when, settings, face))
                continue;
            if (const std::optional<QString> text = k.write(settings, face))
                values.insert(prefix + QLatin1String(k.name), *text);
        }
    };
    writeGroup(Group::General, 0, noFace);
    for (std::size_t index = 0; index < settings.faces.size(); ++index)
        writeGroup(Group::Face, int(index), settings.faces[index]);
    writeGroup(Group::Countdown, 0, noFace);
    writeAlarmGroups(settings.alarms, settings.timers, values);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        FaceSettings showing;
        showing.zone = zone;
        writeGroup(Group::Mark, zone, showing);
    }
    return values;
}

} // namespace model
