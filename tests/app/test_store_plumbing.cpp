// The shared store plumbing: count checks before allocation, float lists, the atomic writer, damaged files kept
// aside and the temporary files of interrupted saves.

#include "app/datafolder.h"
#include "app/partfile.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/texthelpers.h"
#include "tests/files/pipeguard.h"
#include "tests/files/refusedwrites.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Accepts writes until `limit` bytes are in, then fails every write.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 limit) : m_limit(limit) {}
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (written.size() + len > m_limit)
            return -1;
        written.append(data, int(len));
        return len;
    }

private:
    qint64 m_limit;
};

QByteArray StreamBytes(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Store::PrepareStream(out);
    write(out);
    return bytes;
}

void WriteBody(QDataStream &s)
{
    s << qint32(7) << QStringLiteral("body");
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything in folder whose name ends like a temporary's.
QStringList Temporaries(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
}

bool FillHello(QFileDevice &file)
{
    return file.write("hello") == 5;
}

// A folder with a file in it, in the place of path: no rename can replace it.
bool FolderInTheWay(const QString &path)
{
    return QDir().mkpath(path) && WriteFile(path + QStringLiteral("/keep"), "kept");
}

// The checks of one case in order: the first that fails is named, and the rest are not run (c(a, "...") && ...).
struct Checks {
    QString failed;
    bool operator()(bool held, const char *what)
    {
        if (!held && failed.isEmpty())
            failed = QString::fromLatin1(what);
        return held;
    }
};

// Ways a write fails after its temporary exists; each names the first check that did not hold, or is empty.
const struct {
    const char *name;
    std::function<QString(const QString &folder)> fail;
} kFailedWrites[] = {
    {"filling fails", [](const QString &folder) {
         Checks c;
         c(SaveThroughPartFile(folder + QStringLiteral("/a.txt"), [](QFileDevice &) { return false; }, nullptr) != 0,
           "the save fails");
         return c.failed;
     }},
    {"disk full at flush", [](const QString &folder) {
         Checks c;
         const FileSizeLimit full(0);
         c(full.IsSet(), "the file size limit is set") &&
             c(SaveThroughPartFile(folder + QStringLiteral("/a.txt"), FillHello, nullptr) != 0, "the save fails");
         return c.failed;
     }},
    // Gone as the commit fails, not only once the writer is dropped.
    {"rename fails", [](const QString &folder) {
         Checks c;
         PartFile part(folder + QStringLiteral("/a.txt"));
         c(part.Reserve(), "the temporary is made") &&
             c(WriteFile(part.TempFileName(), "hello"), "the temporary is filled") &&
             c(FolderInTheWay(folder + QStringLiteral("/a.txt")), "a folder is put in the way") &&
             c(!part.Commit(), "the commit fails") &&
             c(part.Failure().startsWith(folder), "the failure names the file") &&
             c(Temporaries(folder).isEmpty(), "the commit removes the temporary");
         return c.failed;
     }},
    {"set abandoned part way", [](const QString &folder) {
         Checks c;
         PartFileSet set;
         c(SaveThroughPartFile(folder + QStringLiteral("/a.txt"), FillHello, nullptr) == 0, "the first save holds") &&
             c(SaveThroughPartFile(folder + QStringLiteral("/b.txt"), [](QFileDevice &) { return false; },
                                   nullptr) != 0,
               "the second save fails") &&
             c(Temporaries(folder).size() == 1, "only the first save's temporary is left before the set goes");
         return c.failed;
     }},
    {"set commit fails", [](const QString &folder) {
         Checks c;
         PartFileSet set;
         QString failure;
         c(SaveThroughPartFile(folder + QStringLiteral("/a.txt"), FillHello, nullptr) == 0, "a.txt is held") &&
             c(SaveThroughPartFile(folder + QStringLiteral("/b.txt"), FillHello, nullptr) == 0, "b.txt is held") &&
             c(SaveThroughPartFile(folder + QStringLiteral("/c.txt"), FillHello, nullptr) == 0, "c.txt is held") &&
             c(FolderInTheWay(folder + QStringLiteral("/b.txt")), "a folder is put in b.txt's way") &&
             c(!set.Commit(&failure), "the set's commit fails") &&
             c(failure.startsWith(folder + QStringLiteral("/b.txt: ")), "the failure names b.txt") &&
             c(Temporaries(folder).isEmpty(), "the commit removes every temporary");
         return c.failed;
     }},
};

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestStorePlumbing : public QObject {
    Q_OBJECT

private slots:
    void countCheck_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("bytesLeft");
        QTest::addColumn<qint64>("leastItemBytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exactly fits") << qint32(3) << 12 << qint64(4) << true;
        QTest::newRow("zero, nothing left") << qint32(0) << 0 << qint64(668) << true;
        QTest::newRow("one byte short") << qint32(4) << 15 << qint64(4) << false;
        QTest::newRow("damaged huge count") << qint32(INT_MAX) << 64 << qint64(8) << false;
        QTest::newRow("negative") << qint32(-1) << 64 << qint64(8) << false;
        QTest::newRow("product past 64 bits") << qint32(INT_MAX) << 64 << (qint64(1) << 40) << false;
    }

    void countCheck()
    {
        QFETCH(qint32, count);
        QFETCH(int, bytesLeft);
        QFETCH(qint64, leastItemBytes);
        QFETCH(bool, accepted);
        const QByteArray bytes = StreamBytes([&](QDataStream &s) { s << count; }) + QByteArray(bytesLeft, 'x');
        QDataStream in(bytes);
        Store::PrepareStream(in);
        qint32 read = -99;
        QCOMPARE(Store::ReadCount(in, &read, leastItemBytes), accepted);
        QCOMPARE(read, accepted ? count : 0);
        QCOMPARE(in.status() == QDataStream::Ok, accepted);
    }

    void countCheckOnTruncatedStream()
    {
        QByteArray bytes("\0\0", 2); // not even the count
        QDataStream in(bytes);
        Store::PrepareStream(in);
        qint32 read = -99;
        QVERIFY(!Store::ReadCount(in, &read, 1));
        QCOMPARE(read, 0);
    }

    void floatList_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("capacity");
        QTest::newRow("longer than capacity") << 12 << 8;
        QTest::newRow("shorter") << 3 << 8;
        QTest::newRow("exactly capacity") << 8 << 8;
        QTest::newRow("empty") << 0 << 8;
        QTest::newRow("no capacity") << 5 << 0;
    }

    void floatList()
    {
        QFETCH(int, length);
        QFETCH(int, capacity);
        QVector<float> list(length);
        for (int i = 0; i < length; ++i)
            list[i] = 0.25f * (i + 1);
        const QByteArray bytes = StreamBytes([&](QDataStream &s) {
            Store::WriteFloatList(s, list.constData(), length);
            s << qint32(0x1234) << QStringLiteral("next");
        });
        QCOMPARE(bytes.size(), 4 + 8 * length + 4 + 4 + 8);

        QDataStream in(bytes);
        Store::PrepareStream(in);
        float values[8];
        std::fill(std::begin(values), std::end(values), -1.0f);
        bool longer = !(length > capacity);
        QCOMPARE(Store::ReadFloatList(in, values, capacity, &longer), length);
        QCOMPARE(longer, length > capacity);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(values[i], i < qMin(length, capacity) ? list[i] : -1.0f);

        // The whole list was consumed: the following fields read right.
        qint32 marker = 0;
        QString text;
        in >> marker >> text;
        QCOMPARE(marker, qint32(0x1234));
        QCOMPARE(text, QStringLiteral("next"));
        QVERIFY(in.atEnd());
    }

    void floatListDamagedCount()
    {
        const QByteArray bytes = StreamBytes([](QDataStream &s) { s << qint32(1000) << 1.0 << 2.0; });
        QDataStream in(bytes);
        Store::PrepareStream(in);
        float values[8] = {};
        QCOMPARE(Store::ReadFloatList(in, values, 8), -1);
        QVERIFY(in.status() != QDataStream::Ok);
        QCOMPARE(values[0], 0.0f);
    }

    void writerReportsFailingDevice_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("ok");
        QTest::newRow("fails at the version bytes") << qint64(1) << false;
        QTest::newRow("fails in the body") << qint64(4) << false;
        QTest::newRow("fails at the last byte") << qint64(2 + 4 + 4 + 8 - 1) << false;
        QTest::newRow("room for everything") << qint64(1000) << true;
    }

    void writerReportsFailingDevice()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, ok);
        FailingDevice device(limit);
        QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(Store::WriteStream(device, QStringLiteral("Setting"), WriteBody), ok);
        if (ok)
            QCOMPARE(device.written, QByteArray("\x0A\x00", 2) + StreamBytes(WriteBody));
    }

    void writerRefusesUnknownRecord()
    {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(!Store::WriteStream(buffer, QStringLiteral("NoSuchRecord"), WriteBody));
    }

    void saveFileReplacesAtomically()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(WithBinExtension(QStringLiteral("UserLight")));
        const QByteArray old("old content");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }

        // A write failing midway keeps the old file byte for byte and leaves no temporary file behind.
        QVERIFY(!Store::SaveFile(path, QStringLiteral("UserLight"), [](QDataStream &s) {
            s << qint32(1);
            s.setStatus(QDataStream::WriteFailed);
        }));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        f.close();
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("UserLight.bin")});

        QVERIFY(Store::SaveFile(path, QStringLiteral("UserLight"), WriteBody));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\x01\x00", 2) + StreamBytes(WriteBody));
    }

    // A refused save says why in the system's words, starting lower-case.
    void saveFileSaysWhy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        for (const RefusedWriteCase &c : kRefusedWrites)
            QTest::newRow(c.name) << int(c.kind) << QString::fromLatin1(c.reason);
    }
    void saveFileSaysWhy()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = PrepareRefusedWrite(dir.path(), RefusedWrite(kind), QStringLiteral("Setting.bin"));
        if (path.isEmpty())
            QSKIP("this refusal cannot be made here");
        QString error;
        {
            const RefusedWriteScope refusing{RefusedWrite(kind)};
            QVERIFY(!Store::SaveFile(path, QStringLiteral("Setting"), WriteBody, &error));
        }
        QCOMPARE(error, reason);
    }

    void saveFileCannotReplaceDirectory()
    {
        // A directory at the target path cannot be replaced; root ignores permissions, this it cannot ignore.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Setting.bin"));
        QVERIFY(QDir().mkdir(path));
        QFile inside(path + QStringLiteral("/keep"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write("kept");
        inside.close();

        QVERIFY(!Store::SaveFile(path, QStringLiteral("Setting"), WriteBody));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(inside.open(QIODevice::ReadOnly));
        QCOMPARE(inside.readAll(), QByteArray("kept"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("Setting.bin")});
    }

    void saveFileMissingFolder()
    {
        QTemporaryDir dir;
        QVERIFY(!Store::SaveFile(dir.filePath(QStringLiteral("none/Setting.bin")), QStringLiteral("Setting"),
                                 WriteBody));
    }

    // A writer that fails removes its own temporary; nothing is left for a sweep to find.
    void failedWriteLeavesNoTemporary_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kFailedWrites)); ++i)
            QTest::newRow(kFailedWrites[i].name) << i;
    }
    void failedWriteLeavesNoTemporary()
    {
        QFETCH(int, row);
        QTemporaryDir dir;
        const QString failed = kFailedWrites[row].fail(dir.path());
        QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("this did not hold: ") + failed));
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }

    // A damaged file moves aside under a dated name, never onto an earlier kept file, and says so on stderr.
    void keepDamagedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Setting.bin"));
        const QDateTime when(QDate(2024, 1, 31), QTime(8, 5, 9), Qt::UTC);
        const QString first = path + QStringLiteral(".damaged-20240131T080509Z");
        for (const QString &expected : {first, first + QStringLiteral("-1"), first + QStringLiteral("-2")}) {
            QVERIFY(WriteFile(path, expected.toUtf8()));
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 could not be read; it is kept as %2")
                                                              .arg(path, expected)));
            QCOMPARE(Store::KeepDamagedFile(path, when), expected);
            QVERIFY(!QFileInfo::exists(path));
        }
        // Each kept file still holds what it held.
        for (const QString &kept : {first, first + QStringLiteral("-1"), first + QStringLiteral("-2")})
            QCOMPARE(ReadFile(kept), kept.toUtf8());
        QCOMPARE(Store::KeepDamagedFile(path, when), QString()); // nothing there to keep
    }

    // A file of a newer format is copied whole beside it, under a name no earlier copy has, and only once; the
    // original stays where it is until the save replaces it.
    void keepNewerFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("00001.vrchart"));
        const QDateTime when(QDate(2024, 1, 31), QTime(8, 5, 9), Qt::UTC);
        const QString first = path + QStringLiteral(".newer-20240131T080509Z");
        const QByteArray newer = QByteArray("\x06\x00", 2) + QByteArray(100000, '\x5a');
        QVERIFY(WriteFile(path, newer));
        QVERIFY(WriteFile(first, "an earlier copy"));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("%1 was written by a newer version of the program; it is kept "
                                                       "as %2 before it is saved over")
                                            .arg(path, first + QStringLiteral("-1"))));
        QVERIFY(Store::KeepNewerFile(path, QStringLiteral("Chart"), nullptr, when));
        QCOMPARE(Store::KeptNewerCopy(path), first + QStringLiteral("-1"));
        QVERIFY(ReadFile(first + QStringLiteral("-1")) == newer);
        QCOMPARE(ReadFile(first), QByteArray("an earlier copy"));
        QVERIFY(ReadFile(path) == newer);
        QVERIFY(Store::KeepNewerFile(path, QStringLiteral("Chart"), nullptr, when)); // once
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.newer-*")}).size(), 2);
        // This version's own format, an older one, and bytes that are no format version are not copied.
        for (const QByteArray &head :
             {QByteArray("\x05\x00", 2), QByteArray("\x01\x00", 2), QByteArray("\x07\x01", 2)}) {
            const QString other = dir.filePath(QStringLiteral("00002.vrchart"));
            QVERIFY(WriteFile(other, head + "rest"));
            QCOMPARE(Store::NewerFormatAt(other, QStringLiteral("Chart")), 0);
            QVERIFY(Store::KeepNewerFile(other, QStringLiteral("Chart"), nullptr, when));
            QCOMPARE(Store::KeptNewerCopy(other), QString());
        }
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.newer-*")}).size(), 2);
    }

    // A newer file an earlier run copied aside is not copied again at the next start while it holds the same
    // bytes, and that copy is the one named; once it has changed, it is copied anew. The earlier run is a child
    // process, which keeps its own memory of the copies it made.
    void newerFileCopiedOnceAcrossRuns_data()
    {
        QTest::addColumn<bool>("changedSince");
        QTest::newRow("same bytes") << false;
        QTest::newRow("changed since") << true;
    }
    void newerFileCopiedOnceAcrossRuns()
    {
        QFETCH(bool, changedSince);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Setting.bin"));
        const QString earlierCopy = path + QStringLiteral(".newer-20240131T080509Z");
        QVERIFY(WriteFile(path, QByteArray("\x0b\x00", 2) + QByteArray(5000, '\x11')));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const QDateTime earlier(QDate(2024, 1, 31), QTime(8, 5, 9), Qt::UTC);
            ::_exit(Store::KeepNewerFile(path, QStringLiteral("Setting"), nullptr, earlier) &&
                            Store::KeptNewerCopy(path) == earlierCopy
                        ? 0
                        : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (changedSince)
            QVERIFY(WriteFile(path, QByteArray("\x0b\x00", 2) + QByteArray(5000, '\x22')));

        const QDateTime later(QDate(2024, 2, 1), QTime(9, 0, 0), Qt::UTC);
        const QString laterCopy = path + QStringLiteral(".newer-20240201T090000Z");
        if (changedSince)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept as .*20240201T090000Z")));
        QVERIFY(Store::KeepNewerFile(path, QStringLiteral("Setting"), nullptr, later));
        bool earlierRun = false;
        QCOMPARE(Store::KeptNewerCopy(path, &earlierRun), changedSince ? laterCopy : earlierCopy);
        QCOMPARE(earlierRun, !changedSince);
        const QStringList copies = QDir(dir.path()).entryList({QStringLiteral("Setting.bin.newer-*")}, QDir::Files);
        QCOMPARE(copies.size(), changedSince ? 2 : 1);
        QCOMPARE(ReadFile(Store::KeptNewerCopy(path)), ReadFile(path));
    }

    void damagedFileGuard_data()
    {
        QTest::addColumn<QString>("onDisk"); // "file", "folder" or "none"
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("saves"); // whether saves may run
        QTest::newRow("damaged file") << "file" << false << true << true;
        QTest::newRow("sound file") << "file" << true << false << true;
        QTest::newRow("missing file") << "none" << false << false << true;
        // Never read, so never moved or replaced.
        QTest::newRow("folder in the way") << "folder" << false << false << false;
    }

    void damagedFileGuard()
    {
        QFETCH(QString, onDisk);
        QFETCH(bool, loaded);
        QFETCH(bool, kept);
        QFETCH(bool, saves);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Diagnose.bin"));
        if (onDisk == QLatin1String("file"))
            QVERIFY(WriteFile(path, "damaged"));
        else if (onDisk == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        if (!saves)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(" is not a regular file")));
        Store::DamagedFileGuard guard;
        guard.AfterLoad(path, loaded);
        QCOMPARE(guard.Marked(), kept);
        if (kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(" is kept as ")));
        if (!saves) {
            QVERIFY(!guard.BeforeSave(path));
            QVERIFY(QFileInfo(path).isDir());
            // Once it is gone, the store writes its file again.
            QVERIFY(QDir().rmdir(path));
        }
        // The first save keeps it; later saves write over their own file.
        QVERIFY(guard.BeforeSave(path));
        QVERIFY(Store::SaveFile(path, QStringLiteral("Diagnose"), WriteBody));
        QVERIFY(guard.BeforeSave(path));
        const QStringList keptFiles =
            QDir(dir.path()).entryList({QStringLiteral("Diagnose.bin.damaged-*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(keptFiles.size(), kept ? 1 : 0);
        if (kept)
            QCOMPARE(ReadFile(dir.filePath(keptFiles.first())), QByteArray("damaged"));
    }

    // Only the atomic writer's temporaries no writer holds go, in the folder and its subfolders; every other name
    // may be the user's, however much it looks like a leftover, and a folder reached through a link is not swept.
    void removeStaleTemporaries()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QStringList stale = {
            QStringLiteral("Chart/.varemo-tmp.00001.vrchart.0123abcd.part"),
            QStringLiteral(".varemo-tmp.Setting.bin.89abcdef.part"),
            QStringLiteral("Density/.group/00003/.varemo-tmp.00001.vrmeas.ffffffff.part"),
        };
        const QStringList kept = {
            QStringLiteral("Setting.bin"),
            QStringLiteral("Setting.bin.damaged-20240131T080509Z"),
            QStringLiteral("Setting.bin.backup"),
            QStringLiteral("Setting.bin.BACKUP"),
            QStringLiteral("Setting.bin.bak"),
            QStringLiteral("UserLight.bin.qwerty"),
            QStringLiteral("notes.bin.zipped"),
            QStringLiteral("mine.vrchart.copy12"),
            QStringLiteral("Chart/00002.vrchart.before"),
            QStringLiteral("Chart/Data/00002/00001.vrmeas.backup"),
            QStringLiteral("Density/.group/00003/00001.vrmeas.abcdef"),
            QStringLiteral("notes.txt.AbCdEf"),
            QStringLiteral("barcode_image.tiff"),
            QStringLiteral("Chart/00001.vrchart"),
            QStringLiteral(".thesis.20261212.part"),
            QStringLiteral(".budget.xlsx.0badc0de.part"),
            // The writer's earlier names, without its prefix, are no longer told from the user's.
            QStringLiteral("Chart/.00001.vrchart.0123abcd.part"),
            QStringLiteral(".Setting.bin.89abcdef.part"),
            QStringLiteral("Chart/.varemo-tmp.00001.vrchart.0123abcd.part.old"),
            QStringLiteral("Chart/varemo-tmp.00001.vrchart.0123abcd.part"),
            QStringLiteral(".varemo-tmp.Setting.bin.0123abcX.part"),
            QStringLiteral(".varemo-tmp.Setting.bin.0123ABCD.part"),
            QStringLiteral(".varemo-tmp.Setting.bin.part"),
        };
        for (const QString &name : stale + kept) {
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(name)).path()));
            QVERIFY(WriteFile(dir.filePath(name), name.toUtf8()));
        }
        // A folder and a link of a temporary's name are not files the writer made.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral(".varemo-tmp.Diagnose.bin.01234567.part"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Setting.bin")),
                            dir.filePath(QStringLiteral(".varemo-tmp.x.bin.76543210.part"))));
        const QString outside = elsewhere.filePath(QStringLiteral(".varemo-tmp.y.bin.76543210.part"));
        QVERIFY(WriteFile(outside, "outside"));
        QVERIFY(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("Linked"))));
        // A temporary that a writer still holds is a save in progress.
        const QString held = dir.filePath(QStringLiteral("Chart/.varemo-tmp.00003.vrchart.a1b2c3d4.part"));
        QVERIFY(WriteFile(held, QByteArray("in progress")));
        const int heldFd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(heldFd >= 0);
        const auto release = qScopeGuard([heldFd] { ::close(heldFd); });
        QCOMPARE(::flock(heldFd, LOCK_EX | LOCK_NB), 0);

        QCOMPARE(Store::RemoveStaleTemporaries(dir.path()), 3);
        for (const QString &name : stale)
            QVERIFY2(!QFileInfo::exists(dir.filePath(name)), qPrintable(name));
        for (const QString &name : kept)
            QCOMPARE(ReadFile(dir.filePath(name)), name.toUtf8());
        QCOMPARE(ReadFile(held), QByteArray("in progress"));
        QCOMPARE(ReadFile(outside), QByteArray("outside"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral(".varemo-tmp.Diagnose.bin.01234567.part"))).isDir());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral(".varemo-tmp.x.bin.76543210.part"))).isSymLink());
        QCOMPARE(Store::RemoveStaleTemporaries(dir.filePath(QStringLiteral("missing"))), 0);
    }

    // A file whose name takes all but the writer's earlier tail of what a folder allows is still written: the
    // prefix does not cost it its save.
    void longNameStillWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("240 letters") << QString(240, QLatin1Char('n'));
        QTest::newRow("120 two-byte letters") << QString(120, QChar(0xE9));
        QTest::newRow("60 four-byte letters") << QString::fromUcs4(std::u32string(60, U'\U0001F600').c_str());
    }
    void longNameStillWritten()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QString reason;
        QCOMPARE(SaveThroughPartFile(dir.filePath(name), FillHello, &reason), 0);
        QCOMPARE(reason, QString());
        QCOMPARE(ReadFile(dir.filePath(name)), QByteArray("hello"));
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }

    // The data folder is held by its path: once the path names another folder (the held one moved away, a copy put
    // in its place, or deleted), a save goes neither into the moved folder nor into the one now there, whether
    // another program holds it or not, and the user is told once.
    void dataFolderHeldByItsPath_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("told");
        const QString replaced = "The data folder %1 was replaced by another folder while Varemo ran. Varemo saves "
                                 "nothing into it. Close this Varemo: what was changed in it since then is not saved.";
        QTest::newRow("a copy in its place that another program holds") << "held copy" << false << replaced;
        QTest::newRow("a copy in its place that nobody holds") << "free copy" << false << replaced;
        QTest::newRow("deleted") << "deleted" << false
                                 << "The data folder %1 was moved or deleted while Varemo ran. Varemo saves nothing "
                                    "into it. Close this Varemo: what was changed in it since then is not saved.";
    }
    void dataFolderHeldByItsPath()
    {
        QFETCH(QString, change);
        QFETCH(bool, saved);
        QFETCH(QString, told);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("Varemo"));
        const QString moved = root.filePath(QStringLiteral("Varemo.moved"));
        const QString setting = folder + QStringLiteral("/Setting.bin");
        QVERIFY(QDir().mkpath(folder));
        const auto lock = [](const QString &path) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                return -1;
            }
            return fd;
        };
        const int mine = lock(folder);
        QVERIFY(mine >= 0);
        int other = -1;
        QStringList notes;
        DataFolder::Hold(folder, mine);
        DataFolder::SetNotifier([&notes](const QString &text) { notes << text; });
        const auto cleanUp = qScopeGuard([&] {
            DataFolder::SetNotifier(DataFolder::Notifier());
            DataFolder::Release();
            ::close(mine);
            if (other >= 0)
                ::close(other);
        });
        QVERIFY(Store::SaveFile(setting, QStringLiteral("Setting"), WriteBody));
        const QByteArray written = ReadFile(setting);

        QVERIFY(QDir().rename(folder, moved));
        QByteArray copied;
        if (change != QLatin1String("deleted")) {
            // The copy, as a user makes it, with a Setting.bin another program saved since.
            QVERIFY(QDir().mkpath(folder));
            copied = QByteArray("another program's settings");
            QFile file(setting);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(copied) == copied.size());
            file.close();
            if (change == QLatin1String("held copy")) {
                other = lock(folder);
                QVERIFY(other >= 0);
            }
        }
        // A temporary no writer holds, as a killed run leaves one: not the sweep's in a folder not held.
        const QString stale = folder + QStringLiteral("/.varemo-tmp.Setting.bin.0123abcd.part");
        if (change != QLatin1String("deleted")) {
            QFile file(stale);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Two saves and a removal: the user is told once.
        QString reason;
        for (int i = 0; i < 2; ++i)
            QCOMPARE(Store::SaveFile(setting, QStringLiteral("Setting"), WriteBody, &reason), saved);
        QCOMPARE(DataFolder::WriteAllowed(folder + QStringLiteral("/Density/1.bin")), saved);
        QCOMPARE(notes, QStringList{told.arg(QDir::toNativeSeparators(folder))});
        // The moved folder keeps what it had, so does the copy; nothing is made where the folder was deleted.
        QCOMPARE(ReadFile(moved + QStringLiteral("/Setting.bin")), written);
        if (change == QLatin1String("deleted")) {
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(reason, QStringLiteral("the data folder was moved or deleted while Varemo ran"));
        } else {
            QCOMPARE(reason, QStringLiteral("the data folder was replaced by another folder while Varemo ran"));
            QCOMPARE(ReadFile(setting), copied);
            QCOMPARE(Store::RemoveStaleTemporaries(folder), 0);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     (QStringList{QFileInfo(stale).fileName(), QStringLiteral("Setting.bin")}));
        }
        // Writes elsewhere are not the guard's.
        QVERIFY(DataFolder::WriteAllowed(root.filePath(QStringLiteral("export.txt"))));
    }

    // The writer's temporary carries its prefix, so that the start's sweep tells it from the user's files.
    void temporaryCarriesPrefix()
    {
        QTemporaryDir dir;
        PartFile part(dir.filePath(QStringLiteral("Setting.bin")));
        QVERIFY(part.Reserve());
        QVERIFY2(QRegularExpression(QStringLiteral("^\\.varemo-tmp\\.Setting\\.bin\\.[0-9a-f]{8}\\.part$"))
                     .match(QFileInfo(part.TempFileName()).fileName())
                     .hasMatch(),
                 qPrintable(part.TempFileName()));
        QCOMPARE(Store::RemoveStaleTemporaries(dir.path()), 0);
        QVERIFY(QFileInfo::exists(part.TempFileName()));
    }
    // Nothing but a file is replaced: what stands at the target is refused in the readers' words before anything
    // is written, or at the commit when it came after the temporary; it stays as it was, and no temporary is left.
    void notAFileIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("writer"); // "bytes", "library" (a page's writer), "came after"
        QTest::addColumn<QString>("reason");
        const QList<QPair<const char *, const char *>> things = {
            {"folder", "this is a folder, not a file"},
            {"named pipe", "this is a named pipe, not a file"},
            {"socket", "this is a socket, not a file"},
            {"device", "this is a device, not a file"}};
        for (const auto &thing : things)
            for (const char *writer : {"bytes", "library", "came after"})
                QTest::addRow("%s, %s", thing.first, writer) << thing.first << writer << thing.second;
    }
    void notAFileIsNeverReplaced()
    {
        QFETCH(QString, thing);
        QFETCH(QString, writer);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        int socketFd = -1;
        const auto guard = qScopeGuard([&socketFd] {
            if (socketFd >= 0)
                ::close(socketFd);
        });
        const auto make = [&]() {
            if (thing == QLatin1String("device")) // a private copy of /dev/null, root only
                return !PrepareRefusedWrite(dir.path(), RefusedWrite::DeviceInTheWay, QStringLiteral("out.txt"))
                            .isEmpty();
            const NotAFile kind = thing == QLatin1String("folder")       ? NotAFile::Folder
                                  : thing == QLatin1String("named pipe") ? NotAFile::Pipe
                                                                         : NotAFile::Socket;
            return !MakeNotAFile(dir, QStringLiteral("out.txt"), kind, &socketFd).isEmpty();
        };
        QString failure;
        if (writer == QLatin1String("came after")) {
            PartFile part(path);
            QVERIFY(part.Reserve());
            QVERIFY(WriteFile(part.TempFileName(), "hello"));
            if (!make())
                QSKIP("this cannot be made here");
            QVERIFY(!part.Commit());
            failure = part.Failure();
        } else {
            if (!make())
                QSKIP("this cannot be made here");
            if (writer == QLatin1String("bytes")) {
                QCOMPARE(WriteThroughPartFile(path, "hello", 1, 2, &failure), 1);
            } else {
                PartFile part(path);
                QVERIFY(!part.Reserve());
                failure = part.Failure();
            }
        }
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        const QHash<QString, unsigned> types = {{QStringLiteral("folder"), S_IFDIR},
                                                {QStringLiteral("named pipe"), S_IFIFO},
                                                {QStringLiteral("socket"), S_IFSOCK},
                                                {QStringLiteral("device"), S_IFCHR}};
        QCOMPARE(unsigned(status.st_mode & S_IFMT), types.value(thing));
        if (thing == QLatin1String("device"))
            QCOMPARE(status.st_rdev, makedev(1, 3));
        QCOMPARE(failure, PathFailure(path, reason));
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }

    // A link at the target is replaced itself: what it leads to, a pipe here, stays as it was.
    void linkIsReplacedNotWhatItLeadsTo()
    {
        QTemporaryDir dir;
        int unused = -1;
        const QString pipe = MakeNotAFile(dir, QStringLiteral("pipe"), NotAFile::Pipe, &unused);
        QVERIFY(!pipe.isEmpty());
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(QFile::link(pipe, path));
        QCOMPARE(WriteThroughPartFile(path, "hello", 1, 2), 0);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(ReadFile(path), QByteArray("hello"));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // On a full disk (the system's ENOSPC) every way of writing says so; the old file stays, no temporary is left.
    void fullDiskSaysSo_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("a few bytes") << "bytes";
        QTest::newRow("more bytes than a buffer holds") << "many bytes";
        QTest::newRow("store file") << "store";
        QTest::newRow("a library writing the temporary") << "library";
    }
    void fullDiskSaysSo()
    {
        QFETCH(QString, writer);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Setting.bin"));
        QVERIFY(WriteFile(path, "old"));
        QString why;
        const bool ran = RunOnFullDisk([&]() {
            if (writer == QLatin1String("store")) {
                QString reason;
                if (!Store::SaveFile(path, QStringLiteral("Setting"), WriteBody, &reason))
                    why = PathFailure(path, reason);
            } else if (writer == QLatin1String("library")) {
                PartFile part(path);
                if (!part.Reserve()) {
                    why = part.Failure();
                    return;
                }
                const int fd = ::open(part.TempPath().constData(), O_WRONLY | O_CLOEXEC);
                if (fd >= 0 && ::write(fd, "hello", 5) != 5)
                    part.NoteFailure(errno);
                if (fd >= 0)
                    ::close(fd);
                why = part.Failure();
            } else {
                const QByteArray bytes(writer == QLatin1String("bytes") ? 5 : 256 << 10, 'x');
                WriteThroughPartFile(path, bytes, 1, 2, &why);
            }
        });
        if (!ran)
            QSKIP("writes cannot be made to fail here");
        QCOMPARE(why, PathFailure(path, QStringLiteral("the disk is full")));
        QCOMPARE(ReadFile(path), QByteArray("old"));
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }

    // A file a newer version wrote whose copy fails refuses the save, even where the save itself would go through:
    // under a size limit that a save's few bytes meet and the newer file's copy does not.
    void failedNewerCopyRefusesTheSave()
    {
        QTemporaryDir dir;
        const QString newerPath = dir.filePath(QStringLiteral("00001.vrchart"));
        const QString ownPath = dir.filePath(QStringLiteral("00002.vrchart"));
        const QByteArray newer = QByteArray("\x06\x00", 2) + QByteArray(100000, '\x5a');
        QVERIFY(WriteFile(newerPath, newer));
        QVERIFY(WriteFile(ownPath, QByteArray("\x05\x00", 2) + "rest"));
        QString error;
        bool ownSaved = false;
        bool newerSaved = true;
        {
            const FileSizeLimit limit(4096);
            QVERIFY(limit.IsSet());
            ownSaved = Store::SaveFile(ownPath, QStringLiteral("Chart"), WriteBody);
            newerSaved = Store::SaveFile(newerPath, QStringLiteral("Chart"), WriteBody, &error);
        }
        QVERIFY(ownSaved);
        QVERIFY(!newerSaved);
        QCOMPARE(error, QStringLiteral("a newer version of the program wrote it, and it could not be copied aside "
                                       "first (the file would be larger than this user may write)"));
        QVERIFY(ReadFile(newerPath) == newer);
        QCOMPARE(Store::KeptNewerCopy(newerPath), QString());
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.newer-*")}), QStringList());
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestStorePlumbing)
#include "test_store_plumbing.moc"
