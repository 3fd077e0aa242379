/*
 * Loads settings from an INI file and saves back what changed. load examines the path, reads a
 * regular file through readText and leaves in known_ the text each setting is taken to have in the
 * file. save compares new settings with known_, examines the path again, takes the lock, rereads
 * the file and passes its bytes through edited before replacing it. known_ moves on only after a
 * successful commit, so a failed save leaves its differences for the next one. load belongs before
 * the first save, since with known_ empty every value counts as changed.
 */
#include "platform/SettingsStore.h"

#include "model/AlarmSettings.h"
#include "platform/IniFile.h"
#include "platform/XdgPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// How many problems the one line at start names; the rest it counts.
constexpr qsizetype kReportedProblems = 4;

// What stands at the settings path.
enum class Kind { Missing, Regular, Folder, Fifo, Socket, Device, Other, LinkLoop, LinkToNothing, Unreachable };

struct Examined {
    Kind kind = Kind::Missing;
    bool link = false; // the path is a symbolic link, to what kind says
    QString target;    // a regular file's own path, every link resolved
    int error = 0;     // errno, for Unreachable
};

Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Fifo;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    return Kind::Other;
}

// Looks at the path without opening it: lstat, then stat through a link.
Examined examine(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // ENOENT also covers a parent folder that does not exist, so a settings folder not made yet
    // counts as Missing and save may create it. Other errors, such as no permission to search a
    // folder, give Unreachable.
    if (lstat(name.constData(), &st) != 0)
        return {errno == ENOENT ? Kind::Missing : Kind::Unreachable, false, QString(), errno};
    Examined examined;
    if (S_ISLNK(st.st_mode)) {
        examined.link = true;
        // This stat overwrites the link's own data in st, so kindOf below judges what the link
        // leads to.
        if (stat(name.constData(), &st) != 0) {
            examined.error = errno;
            examined.kind = errno == ELOOP                        ? Kind::LinkLoop
                            : errno == ENOENT || errno == ENOTDIR ? Kind::LinkToNothing
                                                                  : Kind::Unreachable;
            return examined;
        }
    }
    examined.kind = kindOf(st.st_mode);
    if (examined.kind == Kind::Regular) {
        // save names the lock file and the kept copy after this path, so both stand beside the
        // real file, and programs reaching it through different links share one lock.
        examined.target = examined.link ? QFileInfo(path).canonicalFilePath() : path;
        // Gone between the two looks.
        if (examined.target.isEmpty())
            examined.kind = Kind::Missing;
    }
    return examined;
}

// A regular file's bytes, read without blocking: opened with O_NONBLOCK and looked at again once open, so that what
// stands there then is what is read.
struct FileBytes {
    enum Status { Read, NotRegular, TooLarge, Failed } status = Failed;
    QByteArray bytes;
    mode_t mode = 0; // what it is, for NotRegular
    QString error;   // for Failed
};

FileBytes readRegularFile(const QString& path, qint64 maxSize)
{
    FileBytes result;
    // Without O_NONBLOCK, opening a FIFO that nobody writes to would hang the program. O_NOCTTY
    // keeps a terminal at this path from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of programs started later.
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = qt_error_string(errno);
        return result;
    }
    QFile file;
    // From here the QFile owns the descriptor and closes it on every return below.
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.status = FileBytes::NotRegular;
        result.mode = st.st_mode;
        return result;
    }
    if (st.st_size > maxSize) {
        result.status = FileBytes::TooLarge;
        return result;
    }
    // One byte more than allowed is asked for, because the file can grow after the fstat. With a
    // limit of 1048576, getting 1048577 bytes shows that it is too large, and it is not mistaken
    // for a whole file cut at the limit.
    result.bytes = file.read(maxSize + 1);
    // What was read before an error is thrown away, and status keeps its initial Failed, so no
    // caller takes half a file for the settings.
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.bytes.clear();
        return result;
    }
    result.status = result.bytes.size() > maxSize ? FileBytes::TooLarge : FileBytes::Read;
    return result;
}

bool isFaceKey(const QString& key)
{
    // The group is the part before the first slash: "Face2/x" has its slash at 5 and gives
    // "Face2". A key with no slash (-1) or an empty group (0) is no face key.
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash > 0 && model::faceNumber(key.left(slash)) >= 0;
}

// The Face<N> groups of a file.
QStringList faceGroups(const QStringList& groups)
{
    QStringList faces;
    for (const QString& group : groups) {
        if (model::faceNumber(group) >= 0)
            faces << group;
    }
    return faces;
}

// Whether the groups are Face0 to Face<n-1>, without a gap.
bool numberedFromZero(const QStringList& faces)
{
    std::vector<int> numbers;
    for (const QString& group : faces)
        numbers.push_back(model::faceNumber(group));
    std::sort(numbers.begin(), numbers.end());
    // Once sorted, number i must stand at index i, which catches gaps and repeats alike: 0, 2
    // fails at index 1, and so does 0, 0, 1. No faces at all count as unbroken.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != int(i))
            return false;
    }
    return true;
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(const QString& path) : path_(path) {}

QString SettingsStore::defaultPath()
{
    const QString folder = xdg::configHome();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/sekaidokei/sekaidokei.conf");
}

SettingsStore::Text SettingsStore::readText(const QByteArray& bytes)
{
    const ini::Document document = ini::Document::parse(bytes);
    QStringList problems;
    if (!document.badBytes().isEmpty()) {
        QStringList lines;
        for (const ini::Flaw& flaw : document.badBytes())
            lines << tr("%1 行目").arg(flaw.line);
        problems << tr("%1 に UTF-8 の文字ではないバイトがあり、� として読みます").arg(model::namedList(lines));
    }
    if (!document.badLines().isEmpty()) {
        QStringList lines;
        for (const ini::Flaw& flaw : document.badLines())
            lines << tr("%1 行目「%2」").arg(flaw.line).arg(model::shownText(flaw.text, 24));
        problems << tr("設定ではない行 %1 は使いません").arg(model::namedList(lines));
    }
    model::SettingsValues values;
    QStringList twice;
    QSet<QString> toldTwice;
    for (const ini::Entry& entry : document.entries()) {
        // The first text of a key is inserted and later ones replace it, while toldTwice keeps the
        // key from being named again. A key given as 1, 2 and 3 ends as 3 and is reported once.
        const auto it = values.find(entry.key);
        if (it == values.end()) {
            values.insert(entry.key, entry.text);
            continue;
        }
        *it = entry.text;
        if (!toldTwice.contains(entry.key)) {
            toldTwice.insert(entry.key);
            twice << entry.key;
        }
    }
    if (!twice.isEmpty())
        problems << tr("%1 が二度以上あるため、最後の値を使います").arg(model::namedList(twice));
    model::CheckedSettings checked = model::settingsFromValues(values);
    // Problems of the text come before those of the values, and this order decides which ones the
    // short report in load names.
    checked.problems = problems + checked.problems;
    // The file's own texts go back beside the checked settings because load needs both: known_ has
    // to record what the file says, not what the checks made of it.
    return {std::move(checked), std::move(values)};
}

QByteArray SettingsStore::edited(const QByteArray& current, const model::SettingsValues& values,
                                 const QSet<QString>& changed, const QStringList& removed, bool facesChanged)
{
    ini::Document document = ini::Document::parse(current);
    document.dropBadLines();
    const QStringList faces = faceGroups(document.groups());
    // A gap forces a full rewrite even when no face changed: a file holding Face0 and Face2 gets
    // its whole set written again at the next save of any setting.
    const bool facesWhole = facesChanged || !numberedFromZero(faces);
    // The old groups go before the new values are applied. Otherwise, going from three faces to
    // two would leave Face2 behind.
    if (facesWhole)
        document.removeGroups(QSet<QString>(faces.cbegin(), faces.cend()));
    ini::Document::Changes changes;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (changed.contains(it.key()) || (facesWhole && isFaceKey(it.key())))
            changes.emplace_back(it.key(), it.value());
    }
    for (const QString& key : removed) {
        // Removed face keys need no change of their own: save sets facesChanged whenever it lists
        // one, so their groups are already gone.
        if (!isFaceKey(key))
            changes.emplace_back(key, std::nullopt);
    }
    document.apply(changes);
    return document.text();
}

SettingsStore::Loaded SettingsStore::load()
{
    QStringList problems;
    // Serves both looks at the path: the one by examine and the one after opening, when something
    // else may have taken the file's place.
    const auto notAFile = [&](Kind kind, bool link) {
        QString what;
        switch (kind) {
        case Kind::Folder:
            what = tr("フォルダ");
            break;
        case Kind::Fifo:
            what = tr("FIFO");
            break;
        case Kind::Socket:
            what = tr("ソケット");
            break;
        case Kind::Device:
            what = tr("デバイス");
            break;
        case Kind::LinkLoop:
            what = tr("ループするシンボリックリンク");
            break;
        case Kind::LinkToNothing:
            what = tr("リンク先のないシンボリックリンク");
            break;
        default:
            what = tr("ファイルでないもの");
            break;
        }
        // The names for a looping link and a link to nothing already say that it is a link.
        if (link && kind != Kind::LinkLoop && kind != Kind::LinkToNothing)
            what = tr("%1 へのシンボリックリンク").arg(what);
        problems << tr("%1 でファイルではないため、初期設定を使い、何も書き込みません").arg(what);
        // Keeps save from giving the same refusal a second time.
        refusalTold_ = true;
    };

    // Starts from the defaults, with no texts from a file, so each case below that reads nothing
    // can leave it as it is.
    Text text{model::settingsFromValues({}), {}};
    // An empty path is never examined. It takes the Unreachable case with error 0, where path_
    // being empty selects its own message.
    const Examined at = path_.isEmpty() ? Examined{Kind::Unreachable, false, QString(), 0} : examine(path_);
    switch (at.kind) {
    case Kind::Missing:
        break;
    case Kind::Unreachable:
        if (path_.isEmpty()) {
            problems << tr("設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、"
                           "何も書き込みません");
            refusalTold_ = true;
        } else {
            problems << tr("読めないため (%1)、初期設定を使います").arg(qt_error_string(at.error));
        }
        break;
    case Kind::Regular: {
        const FileBytes file = readRegularFile(path_, kMaxFileSize);
        switch (file.status) {
        case FileBytes::Failed:
            problems << tr("読めないため (%1)、初期設定を使います").arg(file.error);
            break;
        case FileBytes::NotRegular:
            notAFile(kindOf(file.mode), at.link);
            break;
        case FileBytes::TooLarge:
            problems
                << tr("%1 "
                      "バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します")
                       .arg(kMaxFileSize);
            break;
        case FileBytes::Read:
            text = readText(file.bytes);
            if (!QFileInfo(at.target).isWritable())
                text.checked.problems << tr("書き込めないため、変更は保存されません");
            break;
        }
        break;
    }
    default:
        notAFile(at.kind, at.link);
        break;
    }
    problems << text.checked.problems;

    // Begins with the values in use, then lets the file's text win for the keys it holds. If the
    // file says "abc" where the checks settled on "5", known_ holds "abc", so the next save sees a
    // difference and writes "5".
    known_ = model::valuesFromSettings(text.checked.settings);
    for (auto it = text.values.cbegin(); it != text.values.cend(); ++it) {
        // Keys the program does not know must stay out of known_: save would find them missing
        // from its values and take them out of the user's file.
        if (model::isSettingsKey(it.key()) || model::isAlarmSettingsKey(it.key()))
            known_.insert(it.key(), it.value());
    }

    Loaded loaded{std::move(text.checked.settings), problems, QString()};
    if (!problems.isEmpty()) {
        // One short line: the file, then the first few problems and how many more there are. In Japanese each is a
        // sentence of its own.
        QStringList named = problems.first(std::min(kReportedProblems, problems.size()));
        // Six problems give four named and a count of 2.
        if (problems.size() > kReportedProblems)
            named << tr("ほか %1 件").arg(problems.size() - kReportedProblems);
        const QString file = path_.isEmpty() ? QStringLiteral("$XDG_CONFIG_HOME/sekaidokei/sekaidokei.conf")
                                             : model::shownText(path_, 1024);
        // Both texts go in through one arg call, so a "%2" inside the file's path is not taken for
        // a placeholder.
        loaded.report = tr("sekaidokei: %1: %2。").arg(file, named.join(tr("。", "between two problems in one line")));
    }
    return loaded;
}

bool SettingsStore::save(const model::Settings& settings)
{
    const model::SettingsValues values = model::valuesFromSettings(settings);
    QSet<QString> changed;
    QStringList removed;
    bool facesChanged = false;
    // Compares in both directions: this loop finds new or different values, and the next finds
    // keys the settings no longer have. Dropping the last of three faces changes no remaining
    // value, but puts Face2's keys in removed and so sets facesChanged.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const auto known = known_.constFind(it.key());
        if (known == known_.cend() || *known != it.value()) {
            changed.insert(it.key());
            facesChanged = facesChanged || isFaceKey(it.key());
        }
    }
    for (auto it = known_.cbegin(); it != known_.cend(); ++it) {
        if (!values.contains(it.key())) {
            removed << it.key();
            facesChanged = facesChanged || isFaceKey(it.key());
        }
    }
    // Comes before any look at the path, so saving unchanged settings succeeds without touching
    // the disk, even where there is no path.
    if (changed.isEmpty() && removed.isEmpty())
        return true;
    // Gives no warning here, since load reports the lack of a settings folder among its problems.
    if (path_.isEmpty())
        return false;

    const auto cannotWrite = [this] {
        qWarning("%s", qPrintable(tr("sekaidokei: %1: 設定を書き込めません").arg(path_)));
        return false;
    };
    // Said once: at start, or at the first change that finds no file it may write.
    const auto refuse = [this] {
        if (!refusalTold_)
            qWarning("%s", qPrintable(tr("sekaidokei: %1: ファイルではないため、何も書き込みません").arg(path_)));
        refusalTold_ = true;
        return false;
    };

    // Looked at again before each write: whatever stands there now decides.
    const Examined at = examine(path_);
    // Warned of at each attempt, unlike refuse, because the cause may pass and a later save may
    // succeed.
    if (at.kind == Kind::Unreachable)
        return cannotWrite();
    if (at.kind != Kind::Missing && at.kind != Kind::Regular)
        return refuse();
    // Through a link, the file it leads to is written, and the link stays.
    const QString target = at.kind == Kind::Regular ? at.target : path_;
    if (at.kind == Kind::Missing && !QDir().mkpath(QFileInfo(target).absolutePath()))
        return cannotWrite();
    // Tested before the lock is taken, so a read-only file costs no wait of up to 5 seconds and
    // gets no copy beside it.
    if (at.kind == Kind::Regular && !QFileInfo(target).isWritable())
        return cannotWrite();

    // One program at a time reads, edits and writes the file: the lock QSettings takes for the same, so that earlier
    // versions running beside this one keep to it too. A lock left by a program that was killed is taken over.
    QLockFile lock(target + QStringLiteral(".lock"));
    // Held until save returns by any path, when the destructor releases it. It has to cover the
    // reread, the kept copy and the commit, or another program's write in between would be lost.
    if (!lock.tryLock(kLockWaitMs))
        return cannotWrite();

    QByteArray current;
    bool readWhole = true;
    bool all = false;
    // Asked again under the lock, since another program may have made the file during the wait. If
    // there is still none, current stays empty and the new file gets the changed values only, with
    // the full set of faces if one of them changed.
    if (QFileInfo::exists(target)) {
        const FileBytes file = readRegularFile(target, kMaxFileSize);
        switch (file.status) {
        case FileBytes::NotRegular:
            return refuse();
        case FileBytes::Failed:
            return cannotWrite();
        case FileBytes::TooLarge:
            readWhole = false;
            all = true; // nothing of it is read: every value is written anew
            break;
        case FileBytes::Read:
            current = file.bytes;
            readWhole = ini::Document::parse(current).readWhole();
            break;
        }
    }
    // A file that could not be read whole is kept beside itself before it is written over, once.
    if (!readWhole) {
        const QString kept = keepBeside(target);
        // keepBeside has already given the warning. Without a copy, the file is not written over.
        if (kept.isEmpty())
            return false;
        qWarning(
            "%s",
            qPrintable(
                tr("sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました").arg(target, kept)));
    }
    // With current empty, writing just the changed keys would drop from the file every other
    // setting the program still holds.
    if (all) {
        changed.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            changed.insert(it.key());
    }
    const QByteArray text = edited(current, values, changed, removed, facesChanged || all);
    // A file this large would not be read at the next start.
    if (text.size() > kMaxFileSize) {
        qWarning(
            "%s",
            qPrintable(tr("sekaidokei: %1: %2 バイトより大きくなるため書き込みません").arg(target).arg(kMaxFileSize)));
        return false;
    }
    QSaveFile file(target);
    // In a folder that cannot be written, the file itself is (as QSettings does).
    file.setDirectWriteFallback(true);
    // A failure at any step skips the rest. Unless the direct fallback is in use, the old file
    // stays whole until commit renames the new one over it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return cannotWrite();
    known_ = values;
    return true;
}

QString SettingsStore::keepBeside(const QString& path)
{
    const QString stem =
        path + QStringLiteral(".bad-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = stem;
    // exists follows links and is false for one that leads nowhere, so links are tested
    // separately. The stamp counts whole seconds: a second copy within the same second gets "-2",
    // a third "-3".
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = stem + QStringLiteral("-%1").arg(n);
    // QFile::copy does not overwrite, so a file that appears under this name after the loop makes
    // the copy fail, and save then leaves the original alone.
    if (!QFile::copy(path, kept)) {
        qWarning(
            "%s",
            qPrintable(
                tr("sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません").arg(path, kept)));
        return QString();
    }
    return kept;
}

} // namespace platform
