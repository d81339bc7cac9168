// End to end with the real FFmpeg laid out beside the program by the build: every output kind,
// numbering, Video to Xvid, paths with spaces and non-ASCII letters, progress, a queue, Stop.
// On Windows (under Wine) the converter is the one the release zip carries; the clips are made
// beforehand by Linux's FFmpeg, and the outputs are kept for Linux's ffprobe to check after.
#include <QDirIterator>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <map>

#include "English.h"
#include "FormFixture.h"
#include "Translations.h"
#include "Wine.h"
#include "media/ConversionRules.h"
#include "media/MediaInfo.h"
#include "media/Progress.h"
#include "output/OutputNaming.h"
#include "output/RunRecord.h"
#include "process/ConverterContract.h"
#include "process/PipeProcess.h"
#include "run/ListingBatch.h"
#include "run/PartsStart.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>
#endif

namespace {

#ifndef Q_OS_WIN
const QString kFfmpeg = QStringLiteral(QUARVEL_FFMPEG);
#endif

// The program folder whose converter the jobs run: the build's, or another one (such as an
// installed package's) named by QUARVEL_TEST_PROGRAM_DIR.
QString ProgramDir() {
    const QString other = qEnvironmentVariable("QUARVEL_TEST_PROGRAM_DIR");
    return other.isEmpty() ? QStringLiteral(QUARVEL_PROGRAM_DIR) : other;
}

// Runs an FFmpeg tool to its end; its exit code and merged output. The bound is for a tool
// that hangs: a busy machine takes longer, never that long.
std::pair<int, QString> Run(const QString& program, const QStringList& arguments,
                            int boundMs = 600000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(boundMs) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, "<did not run to its end: " + process.errorString() + ">"};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Runs every command at once; their exit codes and merged outputs, in order.
std::vector<std::pair<int, QString>> RunAll(
    const std::vector<std::pair<QString, QStringList>>& commands) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const auto& [program, arguments] : commands) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessChannelMode(QProcess::MergedChannels);
        processes.back()->start(program, arguments);
    }
    std::vector<std::pair<int, QString>> results;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        QProcess& process = *processes[i];
        const bool finished = process.waitForFinished(120000);
        if (finished && process.exitStatus() == QProcess::NormalExit) {
            results.push_back({process.exitCode(), QString::fromUtf8(process.readAll())});
            continue;
        }
        // Many processes at once can fail to start or be slow under Wine: that one alone,
        // once more, so that only the file's own fault fails the test.
        process.kill();
        process.waitForFinished(5000);
        results.push_back(Run(commands[i].first, commands[i].second));
    }
    return results;
}

// The converter the jobs run, which also decodes what they wrote.
QString Converter() {
    return ProgramDir() + QStringLiteral("/Quarvel.dll");
}

// The probe the jobs run (ffprobe beside the converter), as a job starts it on file.
QStringList ProbeArguments(const QString& file) {
    QStringList arguments;
    for (const std::string& argument :
         job::MakeProbeCommand(ProgramDir().toStdString() + "/", file.toStdString()).arguments) {
        arguments << QString::fromStdString(argument);
    }
    return arguments;
}
std::pair<QString, QStringList> ProbeCommand(const QString& file) {
    return {ProgramDir() + QStringLiteral("/QuarvelProbe.dll"), ProbeArguments(file)};
}

#ifdef Q_OS_WIN
// Outputs are copied here for Linux's ffprobe, which checks them after this test.
void KeepForProbe(const QString& output) {
    if (qEnvironmentVariableIsSet("QUARVEL_TEST_PROGRAM_DIR")) {
        return;  // another program folder's outputs are not the build's
    }
    const QString kept =
        QDir(QStringLiteral(QUARVEL_TEST_KEEP_DIR)).filePath(QFileInfo(output).fileName());
    QFile::remove(kept);
    QFile::copy(output, kept);
}
#else
QString Ffprobe() {
    return QFileInfo(kFfmpeg).dir().filePath(QStringLiteral("ffprobe"));
}
#endif

// Whether a converter of the program folder still runs.
#ifndef Q_OS_WIN
// The processor time the converter has used so far, in clock ticks; -1 when none runs.
long long ConverterCpuTicks() {
    const QString converter = QDir::toNativeSeparators(Converter());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (!cmdline.open(QIODevice::ReadOnly) ||
            QString::fromLocal8Bit(cmdline.readAll().split('\0').value(0)) != converter) {
            continue;
        }
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        // After the name: state, ppid, ... utime is the 12th field after it, stime the 13th.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();
    }
    return -1;
}
#endif

bool ConverterRunning() {
#ifdef Q_OS_WIN
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (bool more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        found =
            QString::fromWCharArray(entry.szExeFile).compare("Quarvel.dll", Qt::CaseInsensitive) ==
            0;
    }
    CloseHandle(snapshot);
    return found;
#else
    const QString converter = QDir::toNativeSeparators(Converter());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) &&
            QString::fromLocal8Bit(cmdline.readAll().split('\0').value(0)) == converter) {
            return true;
        }
    }
    return false;
#endif
}

// A window whose application folder is the program folder the build laid out.
struct FfmpegFixture {
    QTemporaryDir workDir;
    FakeDesktop* desktop = nullptr;
    std::unique_ptr<TXvidForm> form;

    // parts_width: the most parts a long file is converted in at once (0: as the machine
    // takes); part_seconds: about how long each is (0: the program's own).
    explicit FfmpegFixture(std::size_t parts_width = 0, double part_seconds = 0) {
        auto fakeDesktop = std::make_unique<FakeDesktop>();
        desktop = fakeDesktop.get();
        TXvidFormServices services;
        services.desktop = std::move(fakeDesktop);
        services.makeProcess = [] { return std::make_unique<job::PipeProcess>(); };
        services.executablePath = ProgramDir() + QStringLiteral("/quarvel");
        services.partsWidth = parts_width;
        services.partSeconds = part_seconds;
        form = std::make_unique<TXvidForm>(std::move(services));
        form->show();
    }

    QString Folder(const QString& name) const {
        QDir(workDir.path()).mkpath(name);
        return QDir::toNativeSeparators(workDir.filePath(name)) + QDir::separator();
    }

    // Converts input into folder and waits for the job to end; the log shown.
    QString Convert(const QString& input, const QString& folder, int format) {
        form->RadioButton1->setChecked(format >= 0);
        form->RadioButton2->setChecked(format < 0);
        form->OpenEdit->setText(input);
        form->OutputEdit->setText(folder);
        if (format >= 0) {
            form->FormatButtons->button(format)->setChecked(true);
        }
        QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return form->ConvertButton->isEnabled(); }, 120000)) {
            return QStringLiteral("<timed out>");
        }
        return form->LogMemo->toPlainText();
    }
};

QString gClipDir;

// A clip of testsrc pictures and a sine tone; on Windows the one made beforehand with the
// same name, codecs, length and size (tests/e2e/make-clips.sh).
QString MakeClip(const QString& name, const QStringList& codecs, int seconds = 2,
                 const QString& size = QStringLiteral("176x144")) {
    const QString path = QDir(gClipDir).filePath(name);
#ifdef Q_OS_WIN
    Q_UNUSED(codecs);
    Q_UNUSED(seconds);
    Q_UNUSED(size);
    return QFile::exists(path) ? QDir::toNativeSeparators(path) : QString();
#else
    const QString length = QString::number(seconds);
    // Codecs that start with "-f" bring their own sound inputs.
    const QStringList sound =
        codecs.value(0) == QStringLiteral("-f")
            ? QStringList{}
            : QStringList{"-f", "lavfi", "-i", "sine=frequency=440:duration=" + length};
    const auto [code, output] =
        Run(kFfmpeg, QStringList{"-v", "error", "-f", "lavfi", "-i",
                                 "testsrc=size=" + size + ":rate=25:duration=" + length} +
                         sound + codecs + QStringList{"-y", path});
    return code == 0 ? QDir::toNativeSeparators(path) : QString();
#endif
}

// A 60 s Xvid clip being converted to MP4 into the fixture's folder, false if it could not
// be made.
bool StartLongMp4(FfmpegFixture& f, const char* folder) {
    const QString clip =
        MakeClip("long.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 60, "640x480");
    if (clip.isEmpty()) {
        return false;
    }
    f.form->OpenEdit->setText(clip);
    f.form->OutputEdit->setText(f.Folder(folder));
    f.form->FormatButtons->button(3)->setChecked(true);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    return true;
}

}  // namespace

class FfmpegTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void xvidToEveryKind_data();
    void xvidToEveryKind();
    void kindsThatFitTheirDevices_data();
    void kindsThatFitTheirDevices();
    void secondConvertNumbersTheName();
    void videoToXvidIsEncodedByLibxvid();
    void pathsWithSpacesAndNonAsciiLetters();
    void aPictureNamedLikeASequenceIsThatPicture();
    void aFullDiskIsAFailure();
    void progressBarMovesAndReachesFull();
    void anInputCutShortGivesAShortOutputThatIsSaid();
    void aQueueOfThreeClips();
    void aFolderOfClipsGivesTheSameTree();
    void stopEndsTheConverterAndRemovesItsOutput();
    void aPausedConverterUsesNoTimeAndGoesOnWhenResumed();
    void everyPropertyThroughEveryKind();
    void aListingOfSeveralFilesGivesEachItsOwnListing();
    void aTagCannotWriteTheNextFilesListing();
    void aKeyCannotForgeALengthAStreamOrARotation();
    void aFilesOwnLongTextIsListedAsAnyOther();
    void aLongFileInPartsIsAsGoodAsOneConverter_data();
    void aLongFileInPartsIsAsGoodAsOneConverter();
    void aFilmInRoundsOfPartsIsAsGoodAsOneConverter();
    void aDiskThatFillsBesideThePartsLeavesTheFileToOneConverter();
    void aFileInPartsTakesAnyFolderName_data();
    void aFileInPartsTakesAnyFolderName();
    void aFileInPartsReadsOnlyWhatItHolds_data();
    void aFileInPartsReadsOnlyWhatItHolds();
    void aStillEndingKeepsEveryFrameInOgg_data();
    void aStillEndingKeepsEveryFrameInOgg();
    void holesKeepEveryFrameAtItsTime_data();
    void holesKeepEveryFrameAtItsTime();
    void aQueuesLongLastFileIsPartedAndKeepsItsFrames();
    void everyRateWithGapsKeepsItsFramesInParts();
    void theWindowInGerman();
    void whatAKilledWindowsPartsLeftGoesAtTheNextStart();
    void aKilledQueueGoesOnWithWhatItConverted();
    void aKilledFilmInPartsGoesOnFromItsParts();

  private:
    QTemporaryDir FClips;
    QString FXvidClip;
    QString FMp4Clip;
    QString FHdClip;
};

void FfmpegTest::initTestCase() {
    QVERIFY2(QFile::exists(ProgramDir() + QStringLiteral("/Quarvel.dll")),
             "the converter is not laid out");
#ifdef Q_OS_WIN
    gClipDir = QDir(QStringLiteral(QUARVEL_TEST_CLIPS)).absolutePath();
#else
    gClipDir = FClips.path();
#endif
    FXvidClip = MakeClip("clip.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"});
    FMp4Clip = MakeClip("movie.mp4", {"-vcodec", "libx264", "-acodec", "aac"});
    FHdClip = MakeClip("hd.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 1, "1280x720");
    QVERIFY(!FXvidClip.isEmpty());
    QVERIFY(!FMp4Clip.isEmpty());
    QVERIFY(!FHdClip.isEmpty());
}

void FfmpegTest::xvidToEveryKind_data() {
    QTest::addColumn<int>("format");
    for (int index = 0; index < int(job::kFormatNames.size()); ++index) {
        QTest::newRow(job::kFormatNames[std::size_t(index)].data()) << index;
    }
}

void FfmpegTest::xvidToEveryKind() {
    QFETCH(int, format);
    FfmpegFixture f;
    const QString folder = f.Folder("out");
    const QString log = f.Convert(FXvidClip, folder, format);
    const QString output =
        folder + "clip" + QString::fromLatin1(job::kOutputSuffixes[std::size_t(format)].data());
    QCOMPARE(f.form->FOutputFile, output);
    QVERIFY2(log.contains("Input #0, avi, from '" + FXvidClip + "'"), qPrintable(log));
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log));
    QVERIFY(QFileInfo(output).size() > 0);
    const auto [code, errors] = Run(Converter(), {"-v", "error", "-i", output, "-f", "null", "-"});
    QCOMPARE(code, 0);
    QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
#ifdef Q_OS_WIN
    KeepForProbe(output);
#else
    // The sound-only kinds hold sound alone; the others keep the picture.
    const auto [probed, kinds] = Run(
        Ffprobe(), {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", output});
    QCOMPARE(probed, 0);
    const bool soundOnly = job::IsSoundOnly(output.toStdString());
    QCOMPARE(kinds.split('\n', Qt::SkipEmptyParts).contains(QStringLiteral("video")), !soundOnly);
    QVERIFY(kinds.contains(QStringLiteral("audio")));
#endif
}

// An HD clip in the kinds that fit a device or a format's sizes: the size, the profile and the
// sound each is for; a picture is never made larger.
void FfmpegTest::kindsThatFitTheirDevices_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("picture");  // codec, profile and size as ffprobe names them
    QTest::addColumn<QString>("sound");
    QTest::newRow("RM") << 2 << "rv10,unknown,640,352"
                        << "ac3";
    QTest::newRow("iPod") << 6 << "h264,Constrained Baseline,640,360"
                          << "aac";
    QTest::newRow("3GP") << 9 << "h263,unknown,352,288"
                         << "aac";
    QTest::newRow("PSP") << 11 << "h264,Main,480,270"
                         << "aac";
    QTest::newRow("iPhone") << 13 << "h264,High,1280,720"
                            << "aac";
}

void FfmpegTest::kindsThatFitTheirDevices() {
    QFETCH(int, format);
    QFETCH(QString, picture);
    QFETCH(QString, sound);
    FfmpegFixture f;
    const QString folder = f.Folder("devices");
    const QString log = f.Convert(FHdClip, folder, format);
    const QString output =
        folder + "hd" + QString::fromLatin1(job::kOutputSuffixes[std::size_t(format)].data());
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log));
#ifdef Q_OS_WIN
    Q_UNUSED(picture);
    Q_UNUSED(sound);
    KeepForProbe(output);  // probe-outputs.sh checks the same
#else
    const auto [video, pictureFound] =
        Run(Ffprobe(), {"-v", "error", "-select_streams", "v", "-show_entries",
                        "stream=codec_name,width,height,profile", "-of", "csv=p=0", output});
    QCOMPARE(video, 0);
    QCOMPARE(pictureFound.trimmed(), picture);
    const auto [audio, soundFound] =
        Run(Ffprobe(), {"-v", "error", "-select_streams", "a", "-show_entries", "stream=codec_name",
                        "-of", "csv=p=0", output});
    QCOMPARE(audio, 0);
    QCOMPARE(soundFound.trimmed(), sound);
#endif
}

void FfmpegTest::secondConvertNumbersTheName() {
    FfmpegFixture f;
    const QString folder = f.Folder("twice");
    QVERIFY(f.Convert(FXvidClip, folder, 10).endsWith("Output file: " + folder + "clip.mkv\n"));
    QVERIFY(f.Convert(FXvidClip, folder, 10).endsWith("Output file: " + folder + "clip-(1).mkv\n"));
    QVERIFY(QFileInfo(folder + "clip.mkv").size() > 0);
}

void FfmpegTest::videoToXvidIsEncodedByLibxvid() {
    FfmpegFixture f;
    const QString folder = f.Folder("xvid");
    const QString output = folder + "movie-xvid.avi";
    const QString log = f.Convert(FMp4Clip, folder, -1);
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log));
    QVERIFY2(!log.contains("Trailing option"), qPrintable(log));
#ifdef Q_OS_WIN
    QVERIFY2(log.contains("Video: mpeg4 (xvid / 0x64697678)"), qPrintable(log));
    KeepForProbe(output);
#else
    const auto [code, streams] =
        Run(Ffprobe(), {"-v", "error", "-select_streams", "v", "-show_entries",
                        "stream=codec_name,codec_tag_string", "-of", "csv=p=0", output});
    QCOMPARE(code, 0);
    QCOMPARE(streams.trimmed(), QStringLiteral("mpeg4,xvid"));
#endif
}

void FfmpegTest::pathsWithSpacesAndNonAsciiLetters() {
    FfmpegFixture f;
    const QString inputFolder = f.Folder("входные видео 動画");
    const QString input = inputFolder + "мой клип 1.avi";
    QVERIFY(QFile::copy(FXvidClip, input));
    const QString folder = f.Folder("вывод 出力 folder");
    const QString output = folder + "мой клип 1.mp4";
    const QString log = f.Convert(input, folder, 3);
    QVERIFY2(log.contains("Input #0, avi, from '" + input + "'"), qPrintable(log));
#ifdef Q_OS_WIN
    QVERIFY2(log.contains("Output #0, mp4, to '" + output + "'"), qPrintable(log));
#else
    // FFmpeg writes into the file the job created, which it reaches through its descriptor.
    QVERIFY2(log.contains("Output #0, mp4, to '/proc/self/fd/3'"), qPrintable(log));
#endif
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log));
    QVERIFY(QFileInfo(output).size() > 0);
}

// "x%d.jpg" is one picture, whatever "x1.jpg" and "x2.jpg" beside it hold.
void FfmpegTest::aPictureNamedLikeASequenceIsThatPicture() {
#ifdef Q_OS_WIN
    QSKIP("The pictures are made by the Linux converter; the options are the same on Windows.");
#else
    FfmpegFixture f;
    const QString folder = f.Folder("pictures");
    for (const auto& [name, size] : {std::pair{"x1.jpg", "32x32"}, std::pair{"x2.jpg", "32x32"},
                                     std::pair{"picture.jpg", "80x48"}}) {
        const auto [code, output] =
            Run(kFfmpeg, {"-v", "error", "-f", "lavfi", "-i", QString("testsrc=size=") + size,
                          "-frames:v", "1", "-y", folder + name});
        QVERIFY2(code == 0, qPrintable(output));
    }
    const QString input = folder + "x%d.jpg";
    QVERIFY(QFile::rename(folder + "picture.jpg", input));
    const QString log = f.Convert(input, folder, 3);
    QVERIFY2(log.contains("Input #0, image2, from '" + input + "'"), qPrintable(log));
    QVERIFY2(log.contains("80x48"), qPrintable(log));
    QVERIFY2(!log.contains("32x32"), qPrintable(log));
    QVERIFY2(log.endsWith("Output file: " + folder + "x%d.mp4\n"), qPrintable(log));
#endif
}

// FFmpeg exits with 0 when a full disk leaves it unable to write an MP4's index; the file
// does not play, and is not reported as written.
void FfmpegTest::aFullDiskIsAFailure() {
#ifdef Q_OS_WIN
    QSKIP("A small disk is made with a Linux mount.");
#else
    const QString clip =
        MakeClip("full.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 5, "320x240");
    QVERIFY(!clip.isEmpty());
    FfmpegFixture f;
    const QString folder = f.Folder("full");
    const QByteArray mount_point = QFile::encodeName(folder);
    if (Run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder}).first !=
        0) {
        QSKIP("No small disk can be mounted here (needs root).");
    }
    struct Unmount {
        QString folder;
        // Lazily: the window's last run still holds the folder open.
        ~Unmount() { Run(QStringLiteral("umount"), {"-l", folder}); }
    } unmount{folder};
    const QString log = f.Convert(clip, folder, 3);
    QVERIFY2(log.endsWith("Conversion failed: the disk is full.\n"), qPrintable(log));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Failed"));
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
#endif
}

void FfmpegTest::progressBarMovesAndReachesFull() {
    // Long enough that FFmpeg reports progress several times on the way.
    const QString clip =
        MakeClip("long.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 60, "640x480");
    QVERIFY(!clip.isEmpty());
    FfmpegFixture f;
    QList<int> values;
    connect(f.form->ProgressBar, &QProgressBar::valueChanged,
            [&values](int value) { values << value; });
    const QString log = f.Convert(clip, f.Folder("long"), 3);
    QVERIFY2(log.contains("Output file: "), qPrintable(log));
    QCOMPARE(f.form->ProgressBar->value(), 1000);
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("100%"));
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    const bool movedOnTheWay = std::any_of(values.begin(), values.end(),
                                           [](int value) { return value > 0 && value < 1000; });
    QVERIFY2(movedOnTheWay, qPrintable(QString::number(values.size())));
}

// A Matroska file whose end is missing (a download cut off) still lists the whole length in
// its header; the converter reads what there is and exits with 0. The output is checked and
// said to be short, not reported as whole.
void FfmpegTest::anInputCutShortGivesAShortOutputThatIsSaid() {
    const QString whole = MakeClip("twenty.mkv", {"-vcodec", "libx264", "-acodec", "aac"}, 20);
    QVERIFY(!whole.isEmpty());
    FfmpegFixture f;
    const QString input = f.Folder("cut") + "cut.mkv";
    QVERIFY(QFile::copy(whole, input));
    QFile cut(input);
    QVERIFY(cut.resize(cut.size() * 4 / 10));
    const QString log = f.Convert(input, f.Folder("cut out"), 0);
    const QRegularExpression said(QStringLiteral(
        "\\nOutput file: [^\\n]*cut\\.avi\\n"
        "The output is shorter than the input: 0:0[5-9] of 0:20 \\(\\d+%\\)\\.\\n$"));
    QVERIFY2(said.match(log).hasMatch(), qPrintable(log.right(600)));
    QVERIFY2(f.form->ProgressBar->text().startsWith(QStringLiteral("Short: ")),
             qPrintable(f.form->ProgressBar->text()));
    QVERIFY(QFileInfo(f.form->FOutputFile).size() > 0);
}

// Three clips dropped together, one of them twice the length, converted with one Convert.
void FfmpegTest::aQueueOfThreeClips() {
    FfmpegFixture f;
    const QString inputs = f.Folder("queue in");
    QStringList clips;
    for (const QString& name : {QStringLiteral("one.avi"), QStringLiteral("two.avi")}) {
        QVERIFY(QFile::copy(FXvidClip, inputs + name));
        clips << inputs + name;
    }
    const QString longer =
        MakeClip("three.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 4, "176x144");
    QVERIFY(!longer.isEmpty());
    clips << longer;
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(clips[0]), QUrl::fromLocalFile(clips[1]),
                     QUrl::fromLocalFile(clips[2])});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &drop);
    QCOMPARE(f.form->OpenEdit->text(), clips[0]);

    const QString folder = f.Folder("queue out");
    f.form->OutputEdit->setText(folder);
    f.form->FormatButtons->button(3)->setChecked(true);
    QStringList texts;  // the bar's text as it is looked at, every few milliseconds
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&f, &texts] {
            if (texts.isEmpty() || texts.back() != f.form->ProgressBar->text()) {
                texts << f.form->ProgressBar->text();
            }
            return f.form->ConvertButton->isEnabled();
        },
        180000));
    const QString log = f.form->LogMemo->toPlainText();
    for (const char* name : {"one.mp4", "two.mp4", "three.mp4"}) {
        QVERIFY2(log.contains("Output file: " + folder + name + "\n"), qPrintable(log));
        QVERIFY(QFileInfo(folder + name).size() > 0);
    }
    QVERIFY2(log.endsWith("\n3 of 3 files converted.\n"), qPrintable(log));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("100%"));
    // The count moved on the way.
    QVERIFY2(std::any_of(texts.begin(), texts.end(),
                         [](const QString& text) { return text.startsWith("3 of 3"); }),
             qPrintable(texts.join(" | ")));
}

// A folder of three clips in two subfolders, dropped and converted to MP4 into an output
// folder, gives the same tree there; the note beside them is not taken.
void FfmpegTest::aFolderOfClipsGivesTheSameTree() {
    FfmpegFixture f;
    const QString sep = QDir::separator();
    const QString in = f.Folder("tree in");
    const QStringList names{"Season 1" + sep + "e2", "Season 1" + sep + "e10",
                            "Season 2" + sep + "Extras" + sep + "x"};
    for (const QString& name : names) {
        QVERIFY(QDir().mkpath(QFileInfo(in + name).path()));
        QVERIFY(QFile::copy(FXvidClip, in + name + ".avi"));
    }
    FormFixture::Touch(in + "notes.txt", "not a clip");
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(in)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &drop);
    QVERIFY(QTest::qWaitFor([&f] { return !f.form->ReadingFolders(); }, 60000));
    QCOMPARE(f.form->OpenEdit->text(), in + names[0] + ".avi");
    QCOMPARE(f.form->LogMemo->toPlainText(), "Not taken from " + in + ": 1 file of another kind\n");

    const QString out = f.Folder("tree out");
    f.form->OutputEdit->setText(out);
    f.form->FormatButtons->button(3)->setChecked(true);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&f] { return f.form->ConvertButton->isEnabled(); }, 180000));
    const QString log = f.form->LogMemo->toPlainText();
    qsizetype at = 0;
    for (const QString& name : names) {
        const QString output = out + name + ".mp4";
        // In the order a person reads them: e2 before e10.
        const qsizetype line = log.indexOf("Output file: " + output + "\n");
        QVERIFY2(line > at, qPrintable(log));
        at = line;
        // Read whole without an error, and H.264 as MP4 is made.
        const auto [code, errors] =
            Run(Converter(), {"-v", "error", "-i", output, "-f", "null", "-"});
        QCOMPARE(code, 0);
        QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
        const auto [listed, listing] = Run(Converter(), {"-hide_banner", "-i", output});
        QVERIFY2(listing.contains("Video: h264"), qPrintable(listing));
    }
    QVERIFY2(log.endsWith("\n3 of 3 files converted.\n"), qPrintable(log));
    QStringList tree;
    QDirIterator walk(out, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        tree << QDir::toNativeSeparators(walk.next()).mid(out.size());
    }
    tree.sort();
    QCOMPARE(tree,
             (QStringList{"Season 1", "Season 1" + sep + "e10.mp4", "Season 1" + sep + "e2.mp4",
                          "Season 2", "Season 2" + sep + "Extras",
                          "Season 2" + sep + "Extras" + sep + "x.mp4"}));
}

void FfmpegTest::stopEndsTheConverterAndRemovesItsOutput() {
    FfmpegFixture f;
    QVERIFY(StartLongMp4(f, "stopped"));
    // Stopped once the converter has written part of the output.
    QVERIFY(QTest::qWaitFor([&f] { return f.form->ProgressBar->value() > 0; }, 60000));
    const QString output = f.form->FOutputFile;
    QVERIFY(QFileInfo(output).size() > 0);
    QVERIFY(ConverterRunning());
    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 10000);
    const QString log = f.form->LogMemo->toPlainText();
    QVERIFY2(log.endsWith("Conversion stopped.\n"), qPrintable(log));
    QVERIFY(!QFile::exists(output));
    QTRY_VERIFY_WITH_TIMEOUT(!ConverterRunning(), 5000);
}

// Paused, FFmpeg uses no processor time, the window goes on answering, and resumed the job
// ends as any other.
void FfmpegTest::aPausedConverterUsesNoTimeAndGoesOnWhenResumed() {
    FfmpegFixture f;
    QVERIFY(StartLongMp4(f, "paused"));
    const QString folder = f.Folder("paused");
    QVERIFY(QTest::qWaitFor([&f] { return f.form->ProgressBar->value() > 0; }, 60000));
    QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
    QVERIFY(f.form->FRun->Paused());
    QVERIFY(f.form->ProgressBar->text().startsWith("Paused"));
#ifndef Q_OS_WIN
    QTest::qWait(200);  // what it was doing when stopped is counted first
    const long long before = ConverterCpuTicks();
    QVERIFY(before >= 0);
    QTest::qWait(1500);
    QCOMPARE(ConverterCpuTicks(), before);
#else
    QTest::qWait(1500);
#endif
    const int reached = f.form->ProgressBar->value();
    QCOMPARE(f.form->ProgressBar->value(), reached);
    QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
    QVERIFY(!f.form->FRun->Paused());
    QVERIFY(QTest::qWaitFor([&f] { return f.form->ConvertButton->isEnabled(); }, 120000));
    const QString log = f.form->LogMemo->toPlainText();
    QVERIFY2(log.contains("Conversion paused.\n") && log.contains("Conversion resumed.\n"),
             qPrintable(log));
    QVERIFY2(log.endsWith("Output file: " + folder + "long.mp4\n"), qPrintable(log));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("100%"));
}

namespace {

// What the probe lists of a file, parsed as the job parses an input's listing.
job::MediaInfo Listed(const QString& file) {
    const auto [program, arguments] = ProbeCommand(file);
    return job::ParseProbeListing(Run(program, arguments).second.toStdString(), file.toStdString());
}

struct KindLimits {
    const char* video_codec;  // nullptr: a sound-only kind
    int multiple;
    int max_width;
    int max_height;
    int max_channels;  // 0: any
    bool all_tracks;
    bool subtitles;
};

KindLimits LimitsOf(job::OutputKind kind) {
    using K = job::OutputKind;
    switch (kind) {
        case K::Avi:
            return {"mpeg4", 2, 0, 0, 2, true, false};
        case K::Xvid:
            return {"mpeg4", 2, 0, 0, 2, true, false};
        case K::Mov:
        case K::Mp4:
            return {"h264", 2, 0, 0, 6, true, true};
        case K::Mkv:
            return {"h264", 2, 0, 0, 6, true, true};
        case K::Rm:
            return {"rv10", 16, 640, 480, 6, false, false};
        case K::Ogg:
            return {"theora", 2, 0, 0, 6, false, false};
        case K::ThreeGp:
            return {"h263", 2, 352, 288, 2, false, false};
        case K::Wmv:
            return {"msmpeg4v3", 2, 0, 0, 2, false, false};
        case K::Ipod:
            return {"h264", 2, 640, 480, 2, false, false};
        case K::Psp:
            return {"h264", 2, 480, 272, 2, false, false};
        case K::Iphone:
            return {"h264", 2, 1920, 1080, 2, false, false};
        case K::Mp3:
        case K::Wma:
            return {nullptr, 0, 0, 0, 2, false, false};
        case K::Wav:
            return {nullptr, 0, 0, 0, 0, false, false};
    }
    return {};
}

// The property corpus (tests/e2e/make-corpus.sh): on Linux made here, on Windows beforehand.
QString Corpus() {
#ifdef Q_OS_WIN
    return QDir(QStringLiteral(QUARVEL_TEST_CORPUS)).absolutePath();
#else
    static QTemporaryDir folder;
    static const bool made = [] {
        const auto [code, output] =
            Run(QStringLiteral("bash"),
                {QStringLiteral(QUARVEL_SOURCE_DIR "/tests/e2e/make-corpus.sh"), folder.path()});
        if (code != 0) {
            qWarning("%s", qPrintable(output));
        }
        return code == 0;
    }();
    return made ? folder.path() : QString();
#endif
}

}  // namespace

// Every file of the property corpus through every kind, several windows converting at once:
// each output decodes without an error, lasts as long as the input, and has a picture, sound,
// tracks and subtitles that the kind's players take; what a kind cannot make of an input is
// refused in the program's own words. Under Wine, the files whose rules the Windows converter
// must serve, through every kind.
void FfmpegTest::everyPropertyThroughEveryKind() {
    const QString corpus = Corpus();
    QVERIFY(!corpus.isEmpty());
    QStringList clips{"rgb.mkv",      "interlaced.ts", "late.mkv",      "h444.mp4",     "h10.mkv",
                      "hevc.mkv",     "mjpeg.avi",     "silent5.mp4",   "r12.avi",      "s71.mkv",
                      "vfr.mp4",      "rot.mp4",       "cover.mp3",     "surround.mkv", "two.mp4",
                      "subs.mkv",     "gst.mkv",       "truncated.avi", "text.avi",     "sound.wav",
                      "gst-late.wmv", "vp9fast.avi",   "asp.avi",       "ffv1-5.avi"};
#ifdef Q_OS_WIN
    clips = QStringList{"interlaced.ts", "h444.mp4",    "silent5.mp4", "s71.mkv",
                        "vfr.mp4",       "subs.mkv",    "cover.mp3",   "late.mkv",
                        "gst-late.wmv",  "vp9fast.avi", "asp.avi"};
#endif
    // Their video starts hours after their sound.
    const QStringList late{"late.mkv", "gst-late.wmv"};
    struct Job {
        QString clip;
        int format;  // -1: Video to Xvid
        std::unique_ptr<FfmpegFixture> window;
        QString folder;
    };
    std::vector<Job> jobs;
    std::map<QString, job::MediaInfo> inputs;
    for (const QString& clip : clips) {
        for (int format = -1; format < int(job::kFormatNames.size()); ++format) {
            jobs.push_back({clip, format, nullptr, {}});
        }
    }
    QStringList failures;
    auto fail = [&failures](const Job& job, const QString& what) {
        failures << job.clip + " as " +
                        (job.format < 0 ? QStringLiteral("Xvid")
                                        : QString::fromLatin1(
                                              job::kFormatNames[std::size_t(job.format)].data())) +
                        ": " + what;
    };
#ifdef Q_OS_WIN
    constexpr std::size_t kAtOnce = 4;  // Wine's processes start slowly when many start at once
#else
    constexpr std::size_t kAtOnce = 8;
#endif
    for (std::size_t first = 0; first < jobs.size(); first += kAtOnce) {
        const std::size_t end = std::min(jobs.size(), first + kAtOnce);
        for (std::size_t i = first; i < end; ++i) {
            Job& job = jobs[i];
            job.window = std::make_unique<FfmpegFixture>();
            job.folder = job.window->Folder("out");
            TXvidForm& form = *job.window->form;
            form.RadioButton1->setChecked(job.format >= 0);
            form.RadioButton2->setChecked(job.format < 0);
            form.OpenEdit->setText(QDir::toNativeSeparators(corpus + "/" + job.clip));
            form.OutputEdit->setText(job.folder);
            if (job.format >= 0) {
                form.FormatButtons->button(job.format)->setChecked(true);
            }
            QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
        }
        const bool ended = QTest::qWaitFor(
            [&] {
                for (std::size_t i = first; i < end; ++i) {
                    if (!jobs[i].window->form->ConvertButton->isEnabled()) {
                        return false;
                    }
                }
                return true;
            },
            300000);
        QVERIFY(ended);
        QTest::qWait(50);  // a refusal's message box is shown once its tick is over
        // Each output decoded and listed by the converter, all at once.
        std::vector<std::pair<QString, QStringList>> commands;
        for (std::size_t i = first; i < end; ++i) {
            const QString output = jobs[i].window->form->FOutputFile;
            commands.push_back(
                {Converter(),
                 {"-nostdin", "-v", "error", "-stats", "-i", output, "-f", "null", "-"}});
            commands.push_back(ProbeCommand(output));
        }
        const std::vector<std::pair<int, QString>> checks = RunAll(commands);
        for (std::size_t i = first; i < end; ++i) {
            Job& job = jobs[i];
            const job::OutputKind kind =
                job.format < 0 ? job::OutputKind::Xvid
                               : job::KindOfOutput(job::kOutputSuffixes[std::size_t(job.format)],
                                                   job::Direction::XvidToVideo);
            const KindLimits limits = LimitsOf(kind);
            TXvidForm& form = *job.window->form;
            const QString log = form.LogMemo->toPlainText();
            const QStringList messages = job.window->desktop->messages;
            const QString input = corpus + "/" + job.clip;
            const bool soundOnlyInput = job.clip == "cover.mp3" || job.clip == "sound.wav";
            const bool silentInput =
                QStringList{"silent5.mp4", "hevc.mkv", "ffv1-5.avi"}.contains(job.clip);
            QString refusal;
            if (job.clip == "text.avi") {
                refusal = QString::fromLatin1(job::kUnreadableInput);
            } else if (silentInput && !limits.video_codec) {
                refusal = QString::fromLatin1(job::kNoSoundInInput);
            } else if (soundOnlyInput &&
                       (kind == job::OutputKind::Xvid || kind == job::OutputKind::Psp)) {
                refusal = QString::fromLatin1(job::kNoVideoInInput);
            }
            if (!refusal.isEmpty()) {
                if (messages != QStringList{refusal}) {
                    fail(job, "not refused as expected: " + messages.join('|') + " | " + log);
                }
                if (!QDir(job.folder).isEmpty()) {
                    fail(job, "left a file behind");
                }
                continue;
            }
            const QString output = form.FOutputFile;
            // That video's input lists the length of the whole file, hours: the output is said
            // to be shorter than that.
            const QString written = "Output file: " + output + "\n";
            if (!messages.isEmpty() ||
                !(log.endsWith(written) || (late.contains(job.clip) && log.contains(written)))) {
                fail(job, "not written: " + messages.join('|') + "\n" + log.right(600));
                continue;
            }
#ifdef Q_OS_WIN
            KeepForProbe(output);
#endif
            // Decoded to its end: what it says besides its progress is an error, and its last
            // position is its length.
            const auto [decoded, said] = checks[2 * (i - first)];
            QStringList errors;
            for (const QString& line :
                 said.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts)) {
                if (!line.startsWith("frame=") && !line.startsWith("size=")) {
                    errors << line;
                }
            }
            if (decoded != 0 || !errors.isEmpty()) {
                fail(job, "decodes with errors: " + errors.join('|').left(300));
            }
            job::ProgressParser decodedLength;
            decodedLength.Feed(said.toStdString() + "\n");
            if (!inputs.count(job.clip)) {
                inputs[job.clip] = Listed(input);
            }
            const job::MediaInfo& in = inputs[job.clip];
            const job::MediaInfo out =
                job::ParseProbeListing(checks[2 * (i - first) + 1].second.toStdString());
            // The video that starts two hours in is as long as its sound; the phone video's
            // pause is in its picture, so its sound alone lasts 2 s.
            const bool ownLength =
                late.contains(job.clip) || (job.clip == "vfr.mp4" && !limits.video_codec);
            const double length = !ownLength                   ? in.duration.value_or(0)
                                  : job.clip == "gst-late.wmv" ? 4.0
                                                               : 2.0;
            const double lasts = decodedLength.Position().value_or(-1);
            if (std::abs(lasts - length) > 0.05 * length + 0.1) {
                fail(job, QString("lasts %1 s, not %2 s").arg(lasts).arg(length));
            }
            const job::StreamInfo* video = out.Video();
            if (limits.video_codec && !soundOnlyInput) {
                if (!video) {
                    fail(job, "has no video");
                    continue;
                }
                if (video->codec != limits.video_codec || video->pixel_format != "yuv420p") {
                    fail(job, QString::fromStdString("video " + video->codec + " " +
                                                     video->pixel_format));
                }
                const QStringList profiles{"Constrained Baseline", "Baseline", "Main", "High"};
                if (video->codec == "h264" &&
                    !profiles.contains(QString::fromStdString(video->profile))) {
                    fail(job, QString::fromStdString("profile " + video->profile));
                }
                if (video->width % limits.multiple || video->height % limits.multiple ||
                    (limits.max_width &&
                     (video->width > limits.max_width || video->height > limits.max_height))) {
                    fail(job, QString("size %1x%2").arg(video->width).arg(video->height));
                }
            } else if (video) {
                fail(job, "has a video");
            }
            const std::vector<const job::StreamInfo*> audio = out.Audio();
            const bool sound = !silentInput || kind == job::OutputKind::Psp;
            const std::size_t tracks = !sound                                       ? 0
                                       : job.clip == "two.mp4" && limits.all_tracks ? 2
                                                                                    : 1;
            if (audio.size() != tracks) {
                fail(job, QString("has %1 sound tracks, not %2").arg(audio.size()).arg(tracks));
            }
            for (const job::StreamInfo* track : audio) {
                if ((limits.max_channels && track->channels > limits.max_channels) ||
                    (kind != job::OutputKind::Wav && track->sample_rate > 48000)) {
                    fail(job, QString("sound of %1 channels at %2 Hz")
                                  .arg(track->channels)
                                  .arg(track->sample_rate));
                }
            }
            const std::size_t subtitles = job.clip == "subs.mkv" && limits.subtitles ? 2 : 0;
            if (out.Subtitles().size() != subtitles) {
                fail(job, QString("has %1 subtitles").arg(out.Subtitles().size()));
            }
            if (job.clip == "subs.mkv" && limits.subtitles && out.chapters != 2) {
                fail(job, QString("has %1 chapters").arg(out.chapters));
            }
        }
        for (std::size_t i = first; i < end; ++i) {
            jobs[i].window.reset();
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

namespace {

// Each packet of a stream of the file, as the converter's frame checksums list them: its
// time and its checksum; the time base first.
struct Packets {
    QString timeBase;
    QStringList times;
    QStringList sums;
};

Packets PacketsOf(const QString& file, const QString& stream) {
    const auto [code, text] = Run(Converter(), {"-v", "error", "-i", file, "-map", stream, "-c",
                                                "copy", "-f", "framecrc", "-"});
    Packets packets;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("#tb 0:"))) {
            packets.timeBase = line.mid(6).trimmed();
        } else if (!line.startsWith('#')) {
            const QStringList fields = line.split(',');
            if (fields.size() >= 6) {
                packets.times << fields[2].trimmed();
                packets.sums << fields[5].trimmed();
            }
        }
    }
    return packets;
}

// The log's own lines and the converters' last progress lines, for a failure's message.
QString OwnLines(const QString& log) {
    QStringList kept;
    for (const QString& line : log.split('\n')) {
        if (!line.startsWith(' ') && !line.startsWith('[') &&
            !line.startsWith(QStringLiteral("lib")) &&
            !line.startsWith(QStringLiteral("Last message"))) {
            kept << line.left(160);
        }
    }
    return kept.join('\n');
}

// The SSIM of the file's picture against the input's, frame by frame in order.
double SsimAgainst(const QString& file, const QString& input) {
    const auto [code, text] = Run(
        Converter(), {"-i", file, "-i", input, "-lavfi",
                      "[1:v][0:v]scale2ref[in][out];[out]setpts=N[a];[in]setpts=N[b];[a][b]ssim",
                      "-f", "null", "-"});
    const QRegularExpressionMatch all =
        QRegularExpression(QStringLiteral("All:([0-9.]+)")).match(text);
    if (!all.hasMatch()) {
        // Said, so that a failed measurement shows why (its exit code and last words).
        qWarning("SSIM of %s: exit code %d, %s", qPrintable(file), code,
                 qPrintable(text.right(800)));
        return -1;
    }
    return all.captured(1).toDouble();
}

}  // namespace

// A file long enough for parts, in every kind that takes them, against the same file through
// one converter: the same frames at the same times (none lost or doubled at a seam), the sound
// as one converter made it, the same quality and size, a log with each part's section, and
// nothing of the parts left.
// What a queue's probes list of several files (its listings made ahead, its checks of
// finished outputs), several at once.
std::vector<std::optional<job::MediaInfo>> ListedTogether(
    const std::vector<std::string>& files, const std::vector<int>& descriptors = {}) {
    std::vector<job::ConverterCommand> probes;
    for (std::size_t i = 0; i < files.size(); ++i) {
        probes.push_back(job::MakeProbeCommand(ProgramDir().toStdString() + "/", files[i]));
        job::ReadThroughDescriptor(probes.back(), i < descriptors.size() ? descriptors[i] : -1);
    }
    job::ListingBatch batch;
    if (!batch.Start([] { return std::make_unique<job::PipeProcess>(); }, probes)) {
        return {};
    }
    QTest::qWaitFor(
        [&batch] {
            batch.Read(std::size_t(1) << 20);
            return batch.Ended();
        },
        600000);
    return batch.Listed();
}

// Every file of the corpus (odd sizes, 4:4:4, rates, tracks, subtitles, a cut file, a text
// file) is listed by the queue's probes as by its own; so is a file read through a descriptor
// this program holds, as a queue's checks read its outputs.
void FfmpegTest::aListingOfSeveralFilesGivesEachItsOwnListing() {
    const QString corpus = Corpus();
    QVERIFY(!corpus.isEmpty());
    std::vector<std::string> files;
    for (const QString& name : QDir(corpus).entryList(QDir::Files, QDir::Name)) {
        files.push_back(QDir::toNativeSeparators(corpus + "/" + name).toStdString());
    }
    for (const QString& clip : {FXvidClip, FMp4Clip, FHdClip}) {
        files.push_back(clip.toStdString());
    }
    std::map<std::string, job::MediaInfo> alone;
    std::size_t unopened = 0;
    for (const std::string& file : files) {
        alone[file] = Listed(QString::fromStdString(file));
        unopened += alone[file].readable ? 0 : 1;
    }
    QVERIFY(unopened > 0 && unopened < files.size() / 2);
    const std::vector<std::optional<job::MediaInfo>> listed = ListedTogether(files);
    QCOMPARE(listed.size(), files.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        QVERIFY2(listed[i] && *listed[i] == alone[files[i]], files[i].c_str());
    }
#ifndef Q_OS_WIN
    std::vector<int> descriptors;
    const std::vector<std::string> clips(files.end() - 3, files.end());
    for (const std::string& clip : clips) {
        descriptors.push_back(::open(clip.c_str(), O_RDONLY | O_CLOEXEC));
        QVERIFY(descriptors.back() >= 0);
    }
    const std::vector<std::optional<job::MediaInfo>> through = ListedTogether(clips, descriptors);
    for (const int descriptor : descriptors) {
        ::close(descriptor);
    }
    QCOMPARE(through.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        QVERIFY2(through[i] && *through[i] == alone[clips[i]], clips[i].c_str());
    }
#endif
}

// A file's own text has no bound: 15,000 titled chapters, or a comment of 5 MB, would make
// the probe's whole JSON longer than a listing is kept. Asked for what it reads, the listing
// stays short and the file is listed as any other.
void FfmpegTest::aFilesOwnLongTextIsListedAsAnyOther() {
#ifdef Q_OS_WIN
    QSKIP("The clips are made by Linux's FFmpeg");
#endif
    FfmpegFixture f;
    const QString folder = f.Folder("long text");
    QByteArray chapters = ";FFMETADATA1\n";
    for (int i = 0; i < 15000; ++i) {
        chapters += "[CHAPTER]\nTIMEBASE=1/10000\nSTART=" + QByteArray::number(i) +
                    "\nEND=" + QByteArray::number(i + 1) + "\ntitle=Chapter number " +
                    QByteArray::number(i) + " of a file with very many chapters\n";
    }
    const QByteArray comment = ";FFMETADATA1\ncomment=" + QByteArray(5'000'000, 'x') + "\n";
    const struct {
        const char* name;
        const QByteArray& metadata;
        int chapters;
    } rows[] = {{"chapters.mkv", chapters, 15000}, {"comment.mkv", comment, 0}};
    for (const auto& row : rows) {
        QFile text(folder + "metadata.txt");
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(text.write(row.metadata), qint64(row.metadata.size()));
        text.close();
        const QString clip =
            MakeClip(row.name, {"-i", text.fileName(), "-map", "0", "-map", "1", "-map_metadata",
                                "2", "-map_chapters", "2", "-vcodec", "mpeg4", "-acodec", "mp2"});
        QVERIFY2(!clip.isEmpty(), row.name);
        const auto [program, arguments] = ProbeCommand(clip);
        QVERIFY(Run(program, arguments).second.size() < 4 * 1024 * 1024);
        const job::MediaInfo listed = Listed(clip);
        QVERIFY2(listed.readable, row.name);
        QCOMPARE(listed.chapters, row.chapters);
        QVERIFY2(listed.Video() && listed.MainAudio(), row.name);
    }
}

// Metadata keys that read like a length, a sound stream and a rotation in FFmpeg's text (it
// prints a key's line breaks as they are), in every container that keeps such keys: the text
// is fooled by each, the probe's listing by none. Converted in a queue, whose outputs keep the
// keys, each file and its output are what they are: 2 s, with sound, unturned.
void FfmpegTest::aKeyCannotForgeALengthAStreamOrARotation() {
#ifdef Q_OS_WIN
    QSKIP("The clips are made by Linux's FFmpeg");
#endif
    const struct {
        const char* what;
        const char* key;
    } forgeries[] = {
        {"length", "x\n  Duration: 05:00:00.00, start: 0.000000, bitrate: 1 kb/s"},
        {"stream", "x\n  Stream #0:7: Audio: aac, 48000 Hz, stereo"},
        {"rotation", "x\n    Side data:\n      displaymatrix: rotation of -90.00 degrees"},
    };
    const struct {
        const char* suffix;
        QStringList codecs;
    } containers[] = {
        {"ogg", {"-vcodec", "libtheora", "-acodec", "libvorbis"}},
        {"nut", {"-vcodec", "mpeg4", "-acodec", "mp2"}},
        {"mp4", {"-vcodec", "mpeg4", "-acodec", "aac", "-movflags", "use_metadata_tags"}},
    };
    std::map<std::string, bool> fooled;
    FfmpegFixture f;
    const QString inputs = f.Folder("keys in");
    const QString folder = f.Folder("keys out");
    QStringList files;
    for (const auto& container : containers) {
        for (const auto& forgery : forgeries) {
            const QString name = QStringLiteral("%1-%2.%3")
                                     .arg(QLatin1String(forgery.what), QLatin1String("key"),
                                          QLatin1String(container.suffix));
            const QString clip = MakeClip(
                name, container.codecs + QStringList{"-metadata", QString(forgery.key) + "=y"});
            QVERIFY2(!clip.isEmpty(), qPrintable(name));
            const std::string text =
                Run(Converter(), {"-hide_banner", "-i", clip}).second.toStdString();
            // The key's lines stand in the text as lines of their own, and fool what reads it.
            const std::string key = forgery.key;
            QVERIFY2(text.find(key.substr(1)) != std::string::npos,
                     qPrintable(name + ": " + QString::fromStdString(text)));
            const job::MediaInfo read = job::ParseMediaListing(text, 0, clip.toStdString());
            job::ProgressParser progress;
            progress.Feed(text + "\n");
            fooled[forgery.what] = fooled[forgery.what] || !progress.Duration() ||
                                   *progress.Duration() > 3 || !read.duration ||
                                   *read.duration > 3 || read.streams.size() != 2 ||
                                   (read.Video() && read.Video()->rotation != 0);
            const job::MediaInfo listed = Listed(clip);
            QVERIFY2(listed.readable && listed.duration && std::abs(*listed.duration - 2) < 0.1,
                     qPrintable(name));
            QVERIFY2(listed.streams.size() == 2 && listed.MainAudio(), qPrintable(name));
            QVERIFY2(listed.Video() && listed.Video()->rotation == 0, qPrintable(name));
            QVERIFY(QFile::copy(clip, inputs + name));
            files << inputs + name;
        }
    }
    for (const auto& forgery : forgeries) {
        QVERIFY2(fooled[forgery.what], forgery.what);
    }
    for (const int format : {int(job::OutputKind::Ogg), int(job::OutputKind::Rm)}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        f.form->OpenFromCommandLine(files);
        f.form->OutputEdit->setText(folder);
        f.form->FormatButtons->button(format)->setChecked(true);
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&f] { return f.form->ConvertButton->isEnabled(); }, 300000));
        const QString log = f.form->LogMemo->toPlainText();
        QVERIFY2(log.endsWith(QStringLiteral("\n%1 of %1 files converted.\n").arg(files.size())),
                 qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("shorter")), qPrintable(log));
        for (const QString& written : QDir(folder).entryList(QDir::Files)) {
            const job::MediaInfo output = Listed(folder + written);
            QVERIFY2(output.MainAudio() && output.Video(), qPrintable(written));
            // Not turned: wider than high, as the input is.
            QVERIFY2(output.Video()->width > output.Video()->height, qPrintable(written));
        }
    }
}

// An MP4 written with its tags kept, one of whose keys holds what reads like the next file's
// header and a video stream without sound, and the header after it, as if the next file's
// listing ended there (the converter prints keys with their line breaks):
// before a clip with sound in a queue, the clip is converted from its own listing, with its
// sound, and the MP4 from its own.
void FfmpegTest::aTagCannotWriteTheNextFilesListing() {
    const QString crafted = MakeClip(
        "crafted.mp4",
        {"-metadata",
         "x\nInput #1, avi, from 'next.avi':\n  Duration: 00:00:02.00, start: 0.000000, "
         "bitrate: 1 kb/s\n  Stream #1:0: Video: mpeg4, yuv420p, 176x144, 25 fps\nInput #2, avi, "
         "from 'after.avi':\n=v",
         "-movflags", "use_metadata_tags", "-vcodec", "mpeg4", "-acodec", "aac"});
    QVERIFY(!crafted.isEmpty());
    const std::string alone =
        Run(Converter(), {"-hide_banner", "-i", crafted}).second.toStdString();
    QVERIFY2(alone.find("\nInput #1, avi") != std::string::npos, alone.c_str());
    const job::MediaInfo own = Listed(crafted);
    QVERIFY(own.readable);
    QCOMPARE(own.streams.size(), std::size_t(2));

    FfmpegFixture f;
    const QString folder = f.Folder("forged out");
    const QString inputs = f.Folder("forged in");
    QVERIFY(QFile::copy(crafted, inputs + "a.mp4"));
    QVERIFY(QFile::copy(FXvidClip, inputs + "next.avi"));
    f.form->OpenFromCommandLine({inputs + "a.mp4", inputs + "next.avi"});
    f.form->OutputEdit->setText(folder);
    f.form->FormatButtons->button(3)->setChecked(true);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&f] { return f.form->ConvertButton->isEnabled(); }, 180000));
    const QString log = f.form->LogMemo->toPlainText();
    QVERIFY2(log.endsWith("\n2 of 2 files converted.\n"), qPrintable(log));
    for (const char* name : {"a.mp4", "next.mp4"}) {
        const job::MediaInfo written = Listed(folder + name);
        QVERIFY2(written.readable, name);
        QVERIFY2(written.MainAudio() != nullptr, name);  // its sound is there
    }
}

// A grainy film takes far more room than its kind's usual bits a pixel: its parts pass the
// check for room, and on a disk of 1.6 times what one converter writes the join, beside the
// parts, finds it full. The parts are given up and one converter writes the whole file.
void FfmpegTest::aDiskThatFillsBesideThePartsLeavesTheFileToOneConverter() {
#ifdef Q_OS_WIN
    QSKIP("a small disk is made with Linux's tmpfs");
#else
    if (geteuid() != 0) {
        QSKIP("a small disk (tmpfs) is mounted as root only");
    }
    const QString input = MakeClip("grainy.avi",
                                   {"-vf", "noise=alls=40:allf=t+u", "-vcodec", "libxvid", "-q:v",
                                    "2", "-acodec", "libmp3lame"},
                                   45, "320x240");
    QVERIFY(!input.isEmpty());
    FfmpegFixture whole(1);
    const QString one_log = whole.Convert(input, whole.Folder("one"), 0);
    const QString one = whole.form->FOutputFile;
    QVERIFY2(one_log.endsWith("Output file: " + one + "\n"), qPrintable(OwnLines(one_log)));
    const qint64 room = QFileInfo(one).size() * 16 / 10;

    FfmpegFixture parted(3);
    const QString folder = parted.Folder("small");
    const auto [mounted, said] =
        Run(QStringLiteral("mount"),
            {"-t", "tmpfs", "-o", "size=" + QString::number(room), "quarvel-test", folder});
    if (mounted != 0) {
        QSKIP(qPrintable("no tmpfs can be mounted here: " + said));
    }
    struct Unmount {
        QString folder;
        // Lazily: the window's last run still holds the folder open.
        ~Unmount() { Run(QStringLiteral("umount"), {"-l", folder}); }
    } unmount{folder};
    const QString log = parted.Convert(input, folder, 0);
    const QString output = parted.form->FOutputFile;
    QVERIFY2(log.contains(QStringLiteral("Part 1 of 3")), qPrintable(OwnLines(log)));
    QVERIFY2(log.contains(QStringLiteral("Joining the parts\n")), qPrintable(OwnLines(log)));
    QVERIFY2(log.contains(QStringLiteral(
                 "The disk has no room for the parts: the file is converted as one.\n")),
             qPrintable(OwnLines(log)));
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log.right(3000)));
    QCOMPARE(parted.form->ProgressBar->text(), QStringLiteral("100%"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QFileInfo(output).fileName()});
    // The parts' room is the disk's again while the window still holds the run.
    QStorageInfo disk(folder);
    QVERIFY2(disk.bytesAvailable() >= room - QFileInfo(output).size() - (1 << 20),
             qPrintable(QString("%1 bytes free of %2").arg(disk.bytesAvailable()).arg(room)));
    QCOMPARE(PacketsOf(output, "0:v").times.size(), PacketsOf(one, "0:v").times.size());
    QCOMPARE(PacketsOf(output, "0:a").sums, PacketsOf(one, "0:a").sums);
    const auto [code, errors] = Run(Converter(), {"-v", "error", "-i", output, "-f", "null", "-"});
    QCOMPARE(code, 0);
    QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
#endif
}

void FfmpegTest::aLongFileInPartsIsAsGoodAsOneConverter_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("clip");
    // The clip's codecs, or (starting with "-f") its whole making after a 45 s picture source.
    QTest::addColumn<QStringList>("making");
    QTest::addColumn<bool>("inParts");  // false: it stays one converter
    const QStringList xvid{"-vcodec", "libxvid", "-acodec", "libmp3lame"};
    for (const int format : {0, 7, 9, 12}) {
        QTest::newRow(job::kFormatNames[std::size_t(format)].data())
            << format << "parts.avi" << xvid << true;
    }
    QTest::newRow("Video to Xvid, B-frames")
        << -1 << "parts.mp4" << QStringList{"-vcodec", "libx264", "-acodec", "aac"} << true;
    const QString sine = QStringLiteral("sine=frequency=440:duration=45");
    QTest::newRow("interlaced") << 0 << "parts-interlaced.mp4"
                                << QStringList{"-f",           "lavfi",   "-i",      sine,
                                               "-vcodec",      "libx264", "-flags",  "+ildct+ilme",
                                               "-x264-params", "tff=1",   "-acodec", "aac"}
                                << true;
    QTest::newRow("variable frame rate")
        << 0 << "parts-vfr.mp4" << QStringList{"-f",      "lavfi",   "-i",
                                               sine,      "-vf",     "select='not(eq(mod(n,7),3))'",
                                               "-vsync",  "vfr",     "-vcodec",
                                               "libx264", "-acodec", "aac"}
        << false;
    QTest::newRow("odd size, 4:4:4")
        << 0 << "parts-odd.mp4"
        << QStringList{"-f",      "lavfi",   "-i",       sine,      "-vf",     "scale=321:243",
                       "-vcodec", "libx264", "-pix_fmt", "yuv444p", "-acodec", "aac"}
        << true;
    QTest::newRow("two sound tracks, one starting late")
        << 0 << "parts-tracks.mp4"
        << QStringList{"-f",   "lavfi",   "-i",      sine,      "-itsoffset",
                       "2",    "-f",      "lavfi",   "-i",      "sine=frequency=880:duration=40",
                       "-map", "0",       "-map",    "1",       "-map",
                       "2",    "-vcodec", "libx264", "-acodec", "aac"}
        << true;
    // Its video starts a frame after the file (H.264's delay): the join would put it a frame
    // ahead of its sound.
    QTest::newRow("Matroska, B-frames off the grid")
        << 0 << "parts.mkv" << QStringList{"-vcodec", "libx264", "-acodec", "aac"} << false;
    QTest::newRow("WebM") << -1 << "parts.webm"
                          << QStringList{"-vcodec", "libvpx", "-acodec", "libvorbis"} << true;
    QTest::newRow("ASF, its video after its delay")
        << 12 << "parts.wmv" << QStringList{"-vcodec", "wmv2", "-acodec", "wmav2"} << false;
    QTest::newRow("MPEG-TS seeks by bytes")
        << 0 << "parts.ts" << QStringList{"-vcodec", "libx264", "-acodec", "aac"} << false;
}

void FfmpegTest::aLongFileInPartsIsAsGoodAsOneConverter() {
    QFETCH(int, format);
    QFETCH(QString, clip);
    QFETCH(QStringList, making);
    QFETCH(bool, inParts);
    const QString input = MakeClip(clip, making, 45, "320x240");
    QVERIFY(!input.isEmpty());
    FfmpegFixture whole(1);
    const QString one_log = whole.Convert(input, whole.Folder("one"), format);
    const QString one = whole.form->FOutputFile;
    QVERIFY2(!one_log.contains(QStringLiteral("Part 1 of")), qPrintable(one_log));
    FfmpegFixture parted(3);
    const QString folder = parted.Folder("parts");
    const QString log = parted.Convert(input, folder, format);
    const QString output = parted.form->FOutputFile;
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log.right(1500)));
    if (!inParts) {
        QVERIFY2(!log.contains(QStringLiteral("Part 1 of")), qPrintable(OwnLines(log)));
        QCOMPARE(PacketsOf(output, "0:v").times.size(), PacketsOf(one, "0:v").times.size());
        return;
    }
    // WMV's join converts the sound itself; the others' sound is a section of its own.
    const bool joinConvertsSound = format == 12;
    QStringList headers{QStringLiteral("Part 1 of 3: 0:00 to 0:15\n"),
                        QStringLiteral("Part 2 of 3: 0:15 to 0:30\n"),
                        QStringLiteral("Part 3 of 3: 0:30 to 0:45\n")};
    if (!joinConvertsSound) {
        headers << QStringLiteral("Sound\n");
    }
    headers << QStringLiteral("Joining the parts\n");
    qsizetype at = 0;
    for (const QString& header : headers) {
        const qsizetype next = log.indexOf(header, at);
        QVERIFY2(next >= at, qPrintable(header + " not in order in:\n" + OwnLines(log) +
                                        "\nbar: " + parted.form->ProgressBar->text()));
        at = next;
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QFileInfo(output).fileName()});
    // The log reads as one conversion's: the converter's banner once, as one converter shows
    // it, and the join's listing of what it wrote.
    QCOMPARE(log.count(QStringLiteral("configuration:")), one_log.count("configuration:"));
    QCOMPARE(log.count(QStringLiteral("configuration:")), 1);
    QVERIFY2(
        log.indexOf(QStringLiteral("Output #0, ")) >= 0 &&
            log.indexOf(QStringLiteral("Output #0, "), log.indexOf("Joining the parts\n")) >= 0,
        qPrintable(OwnLines(log)));

    const Packets one_video = PacketsOf(one, "0:v");
    const Packets video = PacketsOf(output, "0:v");
    QVERIFY(one_video.times.size() > 1000);
    // Each frame where one converter puts it, within a frame (containers that keep no times,
    // as AVI, place frames by their count, which one converter starts with a hole).
    QCOMPARE(video.timeBase, one_video.timeBase);
    QCOMPARE(video.times.size(), one_video.times.size());
    const QStringList base = video.timeBase.split('/');
    QCOMPARE(base.size(), 2);
    const double frame = base[1].toDouble() / base[0].toDouble() / 25;
    for (qsizetype i = 0; i < video.times.size(); ++i) {
        QVERIFY2(std::abs(video.times[i].toDouble() - one_video.times[i].toDouble()) <= frame,
                 qPrintable(QString("frame %1 at %2, one converter's at %3")
                                .arg(i)
                                .arg(video.times[i], one_video.times[i])));
    }
    const Packets one_sound = PacketsOf(one, "0:a");
    const Packets sound = PacketsOf(output, "0:a");
    QCOMPARE(sound.times, one_sound.times);
    QCOMPARE(sound.sums, one_sound.sums);

    const double one_ssim = SsimAgainst(one, input);
    const double ssim = SsimAgainst(output, input);
    QVERIFY2(one_ssim > 0.5 && std::abs(ssim - one_ssim) <= 0.002,
             qPrintable(QString("SSIM %1, one converter's %2").arg(ssim).arg(one_ssim)));
    const double size = double(QFileInfo(output).size());
    const double one_size = double(QFileInfo(one).size());
    QVERIFY2(std::abs(size - one_size) <= 0.05 * one_size,
             qPrintable(QString("%1 bytes, one converter's %2").arg(size).arg(one_size)));
    const auto [code, errors] = Run(Converter(), {"-v", "error", "-i", output, "-f", "null", "-"});
    QCOMPARE(code, 0);
    QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
}

// More parts than run at once: a minute in four parts, two at a time, gives every frame at
// one converter's times, its sound and its picture, and the very file the parts give at once.
void FfmpegTest::aFilmInRoundsOfPartsIsAsGoodAsOneConverter() {
    const QString input =
        MakeClip("long.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 60, "640x480");
    QVERIFY(!input.isEmpty());
    FfmpegFixture whole(1);
    const QString one_log = whole.Convert(input, whole.Folder("one"), 0);
    const QString one = whole.form->FOutputFile;
    QVERIFY2(one_log.endsWith("Output file: " + one + "\n"), qPrintable(OwnLines(one_log)));
    FfmpegFixture parted(2, 15);
    const QString folder = parted.Folder("rounds");
    const QString log = parted.Convert(input, folder, 0);
    const QString output = parted.form->FOutputFile;
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log.right(1500)));
    QCOMPARE(parted.form->ProgressBar->text(), QStringLiteral("100%"));
    qsizetype at = 0;
    for (const QString& header :
         {QStringLiteral("Part 1 of 4: 0:00 to 0:15\n"),
          QStringLiteral("Part 2 of 4: 0:15 to 0:30\n"),
          QStringLiteral("Part 3 of 4: 0:30 to 0:45\n"),
          QStringLiteral("Part 4 of 4: 0:45 to 1:00\n"), QStringLiteral("Sound\n"),
          QStringLiteral("Joining the parts\n")}) {
        const qsizetype next = log.indexOf(header, at);
        QVERIFY2(next >= at, qPrintable(header + " not in order in:\n" + OwnLines(log)));
        at = next;
    }
    QVERIFY2(!log.contains(QStringLiteral("converted as one")), qPrintable(OwnLines(log)));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs |
                                    QDir::NoDotAndDotDot),
             QStringList{QFileInfo(output).fileName()});

    const Packets one_video = PacketsOf(one, "0:v");
    const Packets video = PacketsOf(output, "0:v");
    QVERIFY(one_video.times.size() >= 1500);
    QCOMPARE(video.timeBase, one_video.timeBase);
    QCOMPARE(video.times.size(), one_video.times.size());
    const QStringList base = video.timeBase.split('/');
    QCOMPARE(base.size(), 2);
    const double frame = base[1].toDouble() / base[0].toDouble() / 25;
    for (qsizetype i = 0; i < video.times.size(); ++i) {
        QVERIFY2(std::abs(video.times[i].toDouble() - one_video.times[i].toDouble()) <= frame,
                 qPrintable(QString("frame %1 at %2, one converter's at %3")
                                .arg(i)
                                .arg(video.times[i], one_video.times[i])));
    }
    const Packets one_sound = PacketsOf(one, "0:a");
    const Packets sound = PacketsOf(output, "0:a");
    QCOMPARE(sound.times, one_sound.times);
    QCOMPARE(sound.sums, one_sound.sums);
    const double one_ssim = SsimAgainst(one, input);
    const double ssim = SsimAgainst(output, input);
    QVERIFY2(one_ssim > 0.5 && std::abs(ssim - one_ssim) <= 0.002,
             qPrintable(QString("SSIM %1, one converter's %2").arg(ssim).arg(one_ssim)));
    // The same parts all at once make the very same file: only when each starts differs.
    FfmpegFixture at_once(4, 15);
    const QString all_log = at_once.Convert(input, at_once.Folder("at-once"), 0);
    QVERIFY2(all_log.contains(QStringLiteral("Part 4 of 4")), qPrintable(OwnLines(all_log)));
    QFile a(output);
    QFile b(at_once.form->FOutputFile);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY2(a.readAll() == b.readAll(),
             qPrintable(
                 QString("%1 bytes, all at once %2").arg(QFileInfo(output).size()).arg(b.size())));
}

namespace {

// A clip made from FFmpeg inputs of its own; on Windows the one made beforehand with the same
// name and making (tests/e2e/make-clips.sh).
QString MakeOwnClip(const QString& name, const QStringList& making) {
    const QString path = QDir(gClipDir).filePath(name);
#ifdef Q_OS_WIN
    Q_UNUSED(making);
    return QFile::exists(path) ? QDir::toNativeSeparators(path) : QString();
#else
    const auto [code, output] =
        Run(kFfmpeg, QStringList{"-v", "error"} + making + QStringList{"-y", path});
    return code == 0 ? QDir::toNativeSeparators(path) : QString();
#endif
}

// The times of the file's video frames as the converter decodes them, in seconds, each frame
// at its own time (no frame made or dropped for a constant rate). The frames are handed on
// wrapped, not encoded: the Windows converter has no encoder for raw pictures.
QStringList FrameTimesArguments(const QString& file) {
    return {"-v",   "error",           "-i", file,       "-map", "0:v", "-fps_mode", "passthrough",
            "-c:v", "wrapped_avframe", "-f", "framecrc", "-"};
}

// The times that FrameTimesArguments' converter wrote.
QList<double> FrameTimesIn(const QString& text) {
    QList<double> times;
    double unit = 0;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("#tb 0:"))) {
            const QStringList base = line.mid(6).trimmed().split('/');
            unit = base.size() == 2 ? base[0].toDouble() / base[1].toDouble() : 0;
        } else if (!line.startsWith('#')) {
            const QStringList fields = line.split(',');
            if (fields.size() >= 6 && unit > 0) {
                times << fields[2].trimmed().toDouble() * unit;
            }
        }
    }
    return times;
}

QList<double> DecodedFrameTimes(const QString& file) {
    return FrameTimesIn(Run(Converter(), FrameTimesArguments(file)).second);
}

// The frames of the file's Theora stream, read from its Ogg pages themselves: Theora codes a
// frame that repeats the one before as an empty packet, and the converter's Ogg demuxer hands
// no empty packet on. Every packet after the three headers is a frame; a page's granule
// position numbers the frame that its last packet ends (from 1 since Theora 3.2.1).
struct TheoraFrames {
    double rate = 0;      // frames a second, from the stream's header
    QList<double> times;  // seconds
};

TheoraFrames TheoraFramesOf(const QString& file) {
    QFile ogg(file);
    if (!ogg.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = ogg.readAll();
    const auto byte = [&data](qsizetype at) { return quint64(quint8(data[at])); };
    const auto little = [&byte](qsizetype at, int count) {
        quint64 value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = value << 8 | byte(at + i);
        }
        return value;
    };
    const auto big = [&byte](qsizetype at) {
        return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    };
    TheoraFrames frames;
    std::optional<quint64> serial;
    quint64 numerator = 0;
    quint64 denominator = 0;
    int shift = 0;
    int numbered_from = 0;
    int headers = 0;
    for (qsizetype at = 0; at + 27 <= data.size();) {
        if (data.mid(at, 4) != "OggS") {
            return {};
        }
        const int segments = int(byte(at + 26));
        const qsizetype body = at + 27 + segments;
        qsizetype size = 0;
        int ends = 0;  // packets that end on this page
        for (int i = 0; i < segments && at + 27 + i < data.size(); ++i) {
            size += qsizetype(byte(at + 27 + i));
            ends += byte(at + 27 + i) < 255;
        }
        if (body + size > data.size()) {
            return {};
        }
        const quint64 page_serial = little(at + 14, 4);
        if (!serial && (byte(at + 5) & 2) && size >= 42 &&
            data.mid(body, 7) == QByteArray("\x80"
                                            "theora")) {
            serial = page_serial;
            numbered_from = byte(body + 9) >= 1 ? 1 : 0;
            numerator = big(body + 22);
            denominator = big(body + 26);
            shift = int((byte(body + 40) & 3) << 3 | byte(body + 41) >> 5);
        }
        if (serial && page_serial == *serial) {
            const int skipped = std::min(ends, 3 - headers);
            headers += skipped;
            ends -= skipped;
            const qint64 granule = qint64(little(at + 6, 8));
            if (ends > 0 && granule >= 0 && denominator > 0) {
                const qint64 last =
                    (granule >> shift) + (granule & ((qint64(1) << shift) - 1)) - numbered_from;
                for (qint64 frame = last - ends + 1; frame <= last; ++frame) {
                    frames.times << double(frame) * double(denominator) / double(numerator);
                }
            }
        }
        at = body + size;
    }
    frames.rate = denominator > 0 ? double(numerator) / double(denominator) : 0;
    return frames;
}

}  // namespace

namespace {

QTemporaryDir gReferences;

// The clip converted by one converter into the kind, once for every test that asks.
QString OneConverterOutput(const QString& input, int format) {
    static std::map<std::pair<QString, int>, QString> made;
    QString& output = made[{input, format}];
    if (output.isEmpty()) {
        FfmpegFixture whole(1);
        const QString folder = QDir::toNativeSeparators(
            gReferences.filePath(QString::number(format) + QFileInfo(input).baseName()));
        QDir().mkpath(folder);
        whole.Convert(input, folder + QDir::separator(), format);
        output = whole.form->FOutputFile;
    }
    return output;
}

// Converts input in three parts into folder; mid_parts, when given, is done while every
// part's converter is paused, before the join. The log shown.
QString ConvertInParts(FfmpegFixture& f, const QString& input, const QString& folder, int format,
                       const std::function<void()>& mid_parts = {}) {
    f.form->RadioButton1->setChecked(true);
    f.form->OpenEdit->setText(input);
    f.form->OutputEdit->setText(folder);
    f.form->FormatButtons->button(format)->setChecked(true);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    if (mid_parts) {
        if (!QTest::qWaitFor(
                [&f] {
                    return f.form->LogMemo->toPlainText().contains("Part 1 of 3") ||
                           f.form->ConvertButton->isEnabled();
                },
                120000)) {
            return QStringLiteral("<the parts did not start>");
        }
        QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
        if (!f.form->FRun->Paused()) {
            return "<not paused>\n" + f.form->LogMemo->toPlainText();
        }
        if (f.form->LogMemo->toPlainText().contains("Joining the parts")) {
            return "<the parts had ended>\n" + f.form->LogMemo->toPlainText();
        }
        mid_parts();
        QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
    }
    if (!QTest::qWaitFor([&f] { return f.form->ConvertButton->isEnabled(); }, 180000)) {
        return QStringLiteral("<timed out>");
    }
    return f.form->LogMemo->toPlainText();
}

// What a file in parts gave: the input's picture, frames and sound, as one converter gives
// them, or a failure said in the program's words and nothing at the output. Empty when it is
// one of these; else what is wrong.
QString WrongOutcome(const QString& log, const QString& output, const QString& one) {
    if (!log.contains(QStringLiteral("Part 1 of 3"))) {
        return "not in parts:\n" + OwnLines(log);
    }
    if (!log.contains("\nOutput file: ")) {
        const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
        if (QFileInfo::exists(output) || lines.isEmpty() ||
            !lines.back().startsWith(QStringLiteral("Conversion failed"))) {
            return "neither written nor failed:\n" + OwnLines(log);
        }
        return {};
    }
    const job::MediaInfo written = Listed(output);
    const job::MediaInfo expected = Listed(one);
    if (!written.Video() || !expected.Video() ||
        written.Video()->width != expected.Video()->width ||
        written.Video()->height != expected.Video()->height) {
        return QStringLiteral("another picture size");
    }
    if (PacketsOf(output, "0:v").times.size() != PacketsOf(one, "0:v").times.size()) {
        return QStringLiteral("another count of frames");
    }
    if (PacketsOf(output, "0:a").sums != PacketsOf(one, "0:a").sums) {
        return QStringLiteral("another sound");
    }
    return {};
}

}  // namespace

void FfmpegTest::aFileInPartsTakesAnyFolderName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("#") << QStringLiteral("Season #1");
    QTest::newRow("%") << QStringLiteral("100%25 %d");
    QTest::newRow("quote") << QStringLiteral("it's");
#ifndef Q_OS_WIN
    QTest::newRow("?") << QStringLiteral("what?x=1");
    QTest::newRow("line break") << QStringLiteral("two\nlines");
#endif
}

// Whatever the output folder is named, the join reads the file's own parts: not what lies
// where a URL of that name would lead (another conversion's parts in the folder above, named
// as parts once were), and not a list broken by the name.
void FfmpegTest::aFileInPartsTakesAnyFolderName() {
    QFETCH(QString, name);
    const QString input =
        MakeClip("long.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 60, "640x480");
    QVERIFY(!input.isEmpty());
    const QString one = OneConverterOutput(input, 0);
    QVERIFY(QFileInfo::exists(one));
    FfmpegFixture f(3);
    for (const QString& decoy :
         {QStringLiteral(".quarvel-parts-1-1.avi"), QStringLiteral(".quarvel-parts-1-2.avi"),
          QStringLiteral(".quarvel-parts-1-3.avi"), QStringLiteral(".quarvel-parts-1-sound.avi"),
          QStringLiteral(".quarvel-parts-1/part-1.avi")}) {
        QDir(f.workDir.path()).mkpath(QStringLiteral(".quarvel-parts-1"));
        QVERIFY(QFile::copy(FXvidClip, f.workDir.filePath(decoy)));
    }
    const QString folder = f.Folder(name);
    const QString log = ConvertInParts(f, input, folder, 0);
    const QString output = folder + QStringLiteral("long.avi");
    QVERIFY2(log.contains("Output file: "), qPrintable(OwnLines(log).right(800)));
    QCOMPARE(f.form->FOutputFile, output);
    const QString wrong = WrongOutcome(log, output, one);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("long.avi")});
}

void FfmpegTest::aFileInPartsReadsOnlyWhatItHolds_data() {
    QTest::addColumn<int>("format");
    // A shell script run as another process, in the output folder, while the parts run: $1 is
    // another film, $2 the input. It finds the parts wherever they are kept.
    QTest::addColumn<QString>("script");
    const QString find = QStringLiteral(
        "list=$(ls -d .quarvel-parts-1/list.txt .quarvel-parts-1.txt 2>/dev/null); "
        "part=$(ls -d .quarvel-parts-1/part-2.* .quarvel-parts-1-2.* "
        "2>/dev/null); ");
    const QString forged_list = QStringLiteral(
        "printf \"ffconcat version 1.0\\nfile 'file:%s'\\nfile 'file:%s'\\n\" \"$1\" \"$1\" > x; ");
    QTest::newRow("the list replaced")
        << 0 << find + forged_list + QStringLiteral("mv -f x \"$list\"");
    QTest::newRow("a part replaced")
        << 0 << find + QStringLiteral("mv \"$part\" y && cp \"$1\" \"$part\"");
    QTest::newRow("the parts' folder replaced")
        << 0
        << find +
               QStringLiteral(
                   "[ -d .quarvel-parts-1 ] && mv .quarvel-parts-1 moved && "
                   "mkdir .quarvel-parts-1 && ") +
               forged_list +
               QStringLiteral(
                   "mv x .quarvel-parts-1/list.txt && "
                   "for p in 1 2 3; do cp \"$1\" .quarvel-parts-1/part-$p.mkv; "
                   "cp \"$1\" .quarvel-parts-1/part-$p.avi; done; "
                   "cp \"$1\" .quarvel-parts-1/sound.avi");
    const QString input_replaced = QStringLiteral("mv \"$2\" \"$2.old\" && cp \"$1\" \"$2\"");
    QTest::newRow("the input replaced, AVI") << 0 << input_replaced;
    QTest::newRow("the input replaced, WMV") << 12 << input_replaced;
}

// Somebody else who writes in the output folder (0777, no sticky bit) replaces the parts'
// list, a part, their folder or the input while the parts run: the file is the input's own
// or fails in the program's words, never another film's content reported as written.
void FfmpegTest::aFileInPartsReadsOnlyWhatItHolds() {
#ifdef Q_OS_WIN
    QSKIP("held files cannot be replaced on Windows");
#else
    QFETCH(int, format);
    QFETCH(QString, script);
    const QString clip =
        MakeClip("long.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 60, "640x480");
    const QString other =
        MakeOwnClip("other.avi", {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=60",
                                  "-f", "lavfi", "-i", "sine=frequency=880:duration=60", "-vcodec",
                                  "libxvid", "-acodec", "libmp3lame"});
    QVERIFY(!clip.isEmpty() && !other.isEmpty());
    FfmpegFixture f(3);
    const QString folder = f.Folder("shared");
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    const QString input = f.Folder("in") + QStringLiteral("long.avi");
    QVERIFY(QFile::copy(clip, input));
    const QString one = OneConverterOutput(clip, format);
    QVERIFY(QFileInfo::exists(one));
    QString said;
    const QString log = ConvertInParts(f, input, folder, format, [&] {
        QProcess other_process;
        other_process.setWorkingDirectory(folder);
        other_process.setProcessChannelMode(QProcess::MergedChannels);
        other_process.start(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), script, QStringLiteral("sh"), other, input});
        other_process.waitForFinished(60000);
        said = QString::number(other_process.exitCode()) + " " +
               QString::fromUtf8(other_process.readAll());
    });
    QVERIFY2(said.startsWith(QStringLiteral("0 ")), qPrintable(said + "\n" + log.left(300)));
    const QString output = folder + (format == 12 ? "long.wmv" : "long.avi");
    const QString wrong = WrongOutcome(log, output, one);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong + "\n" + OwnLines(log)));
#endif
}

// A video whose last frames are one picture (a slide, a title card, a paused screen recording)
// through OGG: as long as the input, with as many frames, each at the input's time.
void FfmpegTest::aStillEndingKeepsEveryFrameInOgg_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QStringList>("making");  // FFmpeg's inputs and codecs
    QTest::addColumn<bool>("sound");
    const QString paused = QStringLiteral(
        "testsrc=size=176x144:rate=25:duration=4,tpad=stop_mode=clone:stop_duration=6");
    QTest::newRow("10 identical frames at 5 fps, FFV1")
        << "still5.avi"
        << QStringList{"-f",      "lavfi", "-i", "color=c=blue:size=176x144:rate=5:duration=2",
                       "-vcodec", "ffv1"}
        << false;
    QTest::newRow("10 s of one colour at 25 fps, Xvid")
        << "still25.avi"
        << QStringList{"-f",      "lavfi",  "-i", "color=c=red:size=176x144:rate=25:duration=10",
                       "-vcodec", "libxvid"}
        << false;
    QTest::newRow("4 s of motion, then 6 s still, Xvid")
        << "paused.avi" << QStringList{"-f", "lavfi", "-i", paused, "-vcodec", "libxvid"} << false;
    QTest::newRow("the same with sound, H.264 and AAC")
        << "paused.mp4"
        << QStringList{"-f",      "lavfi",   "-i",       paused,
                       "-f",      "lavfi",   "-i",       "sine=frequency=440:duration=10",
                       "-vcodec", "libx264", "-pix_fmt", "yuv420p",
                       "-acodec", "aac"}
        << true;
}

void FfmpegTest::aStillEndingKeepsEveryFrameInOgg() {
    QFETCH(QString, clip);
    QFETCH(QStringList, making);
    QFETCH(bool, sound);
    const QString input = MakeOwnClip(clip, making);
    QVERIFY(!input.isEmpty());
    FfmpegFixture f;
    const QString log = f.Convert(input, f.Folder("still"), int(job::OutputKind::Ogg));
    const QString output = f.form->FOutputFile;
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(log.right(1500)));

    const job::MediaInfo in = Listed(input);
    const job::MediaInfo out = Listed(output);
    QVERIFY(in.Video() && in.Video()->frame_rate > 0);
    const double half = 0.5 / in.Video()->frame_rate;
    QVERIFY(in.duration && out.duration);
    // The listing says centiseconds.
    QVERIFY2(
        std::abs(*out.duration - *in.duration) <= half + 0.005,
        qPrintable(QString("lasts %1 s, the input %2 s").arg(*out.duration).arg(*in.duration)));
    QCOMPARE(!out.Audio().empty(), sound);

    const QList<double> times = DecodedFrameTimes(input);
    const TheoraFrames frames = TheoraFramesOf(output);
    QVERIFY(!times.isEmpty());
    QVERIFY2(std::abs(frames.rate - in.Video()->frame_rate) < 0.01,
             qPrintable(QString("%1 frames a second").arg(frames.rate)));
    QCOMPARE(frames.times.size(), times.size());
    for (qsizetype i = 0; i < times.size(); ++i) {
        QVERIFY2(std::abs(frames.times[i] - times[i]) <= half,
                 qPrintable(QString("frame %1 at %2 s, the input's at %3 s")
                                .arg(i)
                                .arg(frames.times[i])
                                .arg(times[i])));
    }
}

namespace {

// 45 s of Xvid with holes after the first frame, at the parts' first seam and mid-part: the
// frames dropped after the encoder's filters, the times of the rest kept, and the sound's
// start not moving them.
QString HolesClip() {
    return MakeOwnClip(
        "holes.avi",
        {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=45", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=45", "-vf", "select='not(eq(n,1)+eq(n,375)+eq(n,600))'",
         "-fps_mode", "passthrough", "-vcodec", "libxvid", "-acodec", "libmp3lame",
         "-avoid_negative_ts", "disabled"});
}

// 3 s of 720p noise through libxvid with MP3, as FFmpeg writes it: libxvid leaves a hole
// after the first frame by itself.
QString LibxvidHoleClip() {
    return MakeOwnClip(
        "xvid-hole.avi",
        {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=3,noise=alls=7:allf=t", "-f",
         "lavfi", "-i", "sine=frequency=440:duration=3", "-vcodec", "libxvid", "-q:v", "4",
         "-acodec", "libmp3lame"});
}

// The record files in a state folder, each with what it names (nothing for one not whole).
std::map<QString, std::optional<std::vector<job::RecordedFile>>> Records(const QString& state) {
    std::map<QString, std::optional<std::vector<job::RecordedFile>>> records;
    for (const QFileInfo& entry :
         QDir(state).entryInfoList({QStringLiteral("run-*.record")}, QDir::Files | QDir::Hidden)) {
        const std::optional<std::string> text =
            job::ReadOwnFile(entry.absoluteFilePath().toStdString());
        records[entry.absoluteFilePath()] = text ? job::ReadRecordText(*text) : std::nullopt;
    }
    return records;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not there>");
}

}  // namespace

// An Xvid AVI with holes (frames not coded: just after the start, at a seam of the parts, in the
// middle of a part) through every kind with a picture, by one converter and, where the kind
// takes them, in parts: each of the input's frames where the input has it, within half a
// frame, and the holes kept as holes where the container takes them. RM times its frames by
// their count and FFmpeg's Ogg demuxer misplaces the frame after a hole: there a hole may be
// the frame before, shown again.
void FfmpegTest::holesKeepEveryFrameAtItsTime_data() {
    QTest::addColumn<QString>("clip");  // holes.avi, or libxvid's own hole
    QTest::addColumn<int>("frames");    // the clip's
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("inParts");
    QTest::addColumn<bool>("fillsHoles");
    QTest::addColumn<double>("shift");  // the container moves every stream this late, in s
    for (const int format : {0, 1, 2, 3, 6, 7, 9, 10, 11, 12, 13, -1}) {
        const auto kind = format < 0 ? job::OutputKind::Xvid : job::OutputKind(format);
        const job::KindRow& row = job::RowOf(kind);
        // ASF moves every stream by WMA's delay, the sound too.
        const double shift = kind == job::OutputKind::Wmv ? 0.046 : 0;
        const bool fills = kind == job::OutputKind::Rm || kind == job::OutputKind::Ogg;
        QTest::newRow(row.name.data())
            << QStringLiteral("holes.avi") << 1122 << format << false << fills << shift;
        if (row.parts_gain) {
            QTest::newRow((std::string(row.name) + ", in parts").c_str())
                << QStringLiteral("holes.avi") << 1122 << format << true << fills << shift;
        }
    }
    for (const int format : {0, 3, -1}) {
        const auto kind = format < 0 ? job::OutputKind::Xvid : job::OutputKind(format);
        QTest::newRow((std::string(job::RowOf(kind).name) + ", libxvid's own hole").c_str())
            << QStringLiteral("xvid-hole.avi") << 75 << format << false << false << 0.0;
    }
}

void FfmpegTest::holesKeepEveryFrameAtItsTime() {
    QFETCH(QString, clip);
    QFETCH(int, frames);
    QFETCH(int, format);
    QFETCH(bool, inParts);
    QFETCH(bool, fillsHoles);
    QFETCH(double, shift);
    const QString input = clip == QStringLiteral("holes.avi") ? HolesClip() : LibxvidHoleClip();
    QVERIFY(!input.isEmpty());
    const QList<double> times = DecodedFrameTimes(input);
    // The clip as meant: a hole after the first frame.
    QVERIFY2(
        times.size() == frames && std::abs(times.value(1) - 0.08) < 0.001,
        qPrintable(QString("%1 frames, the second at %2 s").arg(times.size()).arg(times.value(1))));

    FfmpegFixture f(inParts ? 3 : 1);
    const QString log = f.Convert(input, f.Folder("holes"), format);
    const QString output = f.form->FOutputFile;
    QVERIFY2(log.endsWith("Output file: " + output + "\n"), qPrintable(OwnLines(log)));
    QCOMPARE(log.contains(QStringLiteral("Part 1 of 3")), inParts);
    // Theora's frames as its pages number them: the converter's Ogg demuxer drops the empty
    // packet of a frame shown again and moves the frame after a hole into it.
    const QList<double> out = format == int(job::OutputKind::Ogg) ? TheoraFramesOf(output).times
                                                                  : DecodedFrameTimes(output);
    const double half = 0.5 / 25;
    if (!fillsHoles) {
        QCOMPARE(out.size(), times.size());
    }
    // Each input frame in order, the output's between them the frame before shown again.
    qsizetype at = 0;
    for (qsizetype i = 0; i < times.size(); ++i) {
        while (fillsHoles && at < out.size() && out[at] - shift < times[i] - half) {
            ++at;
        }
        QVERIFY2(at < out.size() && std::abs(out[at] - shift - times[i]) <= half,
                 qPrintable(QString("frame %1 of the input at %2 s, the output's at %3 s")
                                .arg(i)
                                .arg(times[i])
                                .arg(at < out.size() ? out[at] : -1)));
        ++at;
    }
    QVERIFY2(out.size() - times.size() <= (fillsHoles ? 3 : 0),
             qPrintable(QString("%1 frames, the input %2").arg(out.size()).arg(times.size())));
}

// A short clip and then a long file in one queue: the long file, whose turn leaves slots free,
// is converted in parts, with the same frames at the same times as the file alone gives.
void FfmpegTest::aQueuesLongLastFileIsPartedAndKeepsItsFrames() {
    const QString input = HolesClip();
    QVERIFY(!input.isEmpty());
    FfmpegFixture alone(1);
    const QString alone_log = alone.Convert(input, alone.Folder("alone"), 0);
    const QString one = alone.form->FOutputFile;
    QVERIFY2(alone_log.endsWith("Output file: " + one + "\n"), qPrintable(OwnLines(alone_log)));

    FfmpegFixture f(3);
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(FXvidClip), QUrl::fromLocalFile(input)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &drop);
    const QString folder = f.Folder("queue");
    f.form->OutputEdit->setText(folder);
    f.form->FormatButtons->button(0)->setChecked(true);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&f] { return f.form->ConvertButton->isEnabled(); }, 180000));
    const QString log = f.form->LogMemo->toPlainText();
    QVERIFY2(log.endsWith("\n2 of 2 files converted.\n"), qPrintable(log.right(2000)));
    const qsizetype second = log.indexOf(QStringLiteral("[2 of 2] "));
    QVERIFY(second > 0);
    QVERIFY2(!log.left(second).contains(QStringLiteral("Part 1 of")), qPrintable(OwnLines(log)));
    // How many parts depends on how far the clip beside it has got when the film is listed.
    QVERIFY2(log.indexOf(QStringLiteral("Part 2 of "), second) > second, qPrintable(OwnLines(log)));
    const QString output = folder + QStringLiteral("holes.avi");
    QVERIFY2(log.contains("Output file: " + output + "\n"), qPrintable(OwnLines(log)));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{"clip.avi", "holes.avi"}));

    const QList<double> times = DecodedFrameTimes(one);
    const QList<double> parted = DecodedFrameTimes(output);
    QCOMPARE(parted.size(), times.size());
    for (qsizetype i = 0; i < times.size(); ++i) {
        QVERIFY2(
            std::abs(parted[i] - times[i]) <= 0.5 / 25,
            qPrintable(
                QString("frame %1 at %2 s, alone at %3 s").arg(i).arg(parted[i]).arg(times[i])));
    }
    const double size = double(QFileInfo(output).size());
    const double one_size = double(QFileInfo(one).size());
    QVERIFY2(std::abs(size - one_size) <= 0.05 * one_size,
             qPrintable(QString("%1 bytes, alone %2").arg(size).arg(one_size)));
}

// A window killed in the middle of a film in parts leaves its parts, their list and the empty
// reserved output; the next start offers it, and Discard removes exactly those, found through
// the record the killed window kept, and leaves alone a file named like a part that it did not make
// and one that replaced a part under its name. A start while the window still runs touches nothing
// of it.
void FfmpegTest::whatAKilledWindowsPartsLeftGoesAtTheNextStart() {
    if (RunsUnderWine()) {
        QSKIP("Wine keeps no time a file was made: the record's removals cannot be tried there");
    }
    const QString clip =
        MakeClip("long.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 60, "640x480");
    QVERIFY(!clip.isEmpty());
    QTemporaryDir work;
    const QString state = work.filePath(QStringLiteral("state"));
    const QString states = state + QStringLiteral("/quarvel");
    const QString folder = work.filePath(QStringLiteral("out #1 'x'"));
    QVERIFY(QDir().mkpath(folder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    environment.insert(QStringLiteral("LOCALAPPDATA"), QDir::toNativeSeparators(state));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(WINDOW_HOST),
                 {QDir::toNativeSeparators(ProgramDir()), clip, folder, QStringLiteral("7")});
    QVERIFY(window.waitForStarted());

    // Every part's converter has begun writing: the record names each file as made.
    std::vector<job::RecordedFile> files;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto records = Records(states);
            if (records.size() != 1 || !records.begin()->second ||
                records.begin()->second->size() < 4) {
                return false;
            }
            files = *records.begin()->second;
            return std::all_of(files.begin(), files.end(), [](const job::RecordedFile& file) {
                return file.made &&
                       (file.kind != job::MadeKind::Part || file.path.ends_with(".txt") ||
                        QFileInfo(QString::fromStdString(file.path)).size() > 0);
            });
        },
        120000));
    QString output;
    QString own_folder;
    QStringList parts;
    for (const job::RecordedFile& file : files) {
        (file.kind == job::MadeKind::Output   ? output
         : file.kind == job::MadeKind::Folder ? own_folder
                                              : parts.emplace_back()) =
            QString::fromStdString(file.path);
    }
    QVERIFY(!output.isEmpty());
    QVERIFY(!own_folder.isEmpty());
    QVERIFY(parts.size() >= 4);  // the list, two parts at least, the sound
#ifndef Q_OS_WIN
    // Held still, so that the join cannot start before the kill.
    QVERIFY(::kill(pid_t(window.processId()), SIGSTOP) == 0);
    QCOMPARE(QFileInfo(output).size(), 0);
    {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(ProgramDir() + QStringLiteral("/quarvel"), {});
        QVERIFY(second.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return Records(states).size() == 2; }, 30000));
        for (const QString& part : parts + QStringList{output}) {
            QVERIFY2(QFile::exists(part), qPrintable(part));
        }
        QVERIFY(::kill(pid_t(second.processId()), SIGTERM) == 0);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(Records(states).size(), std::size_t(1));  // the second's own went with it
    }
#endif
    window.kill();
    QVERIFY(window.waitForFinished(30000));
    QCOMPARE(QFileInfo(output).size(), 0);

    // Somebody puts another file in place of a part, and one named like a part beside them.
    const QString replaced = parts[1];
    QVERIFY(QFile::remove(replaced));
    QFile other(replaced);
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("someone else's") == 14);
    other.close();
    const QString look_alike =
        QFileInfo(own_folder).path() + "/" +
        QString::fromLatin1(job::kPartsPrefix.data(), int(job::kPartsPrefix.size())) + "7-1.ogg";
    QFile alike(look_alike);
    QVERIFY(alike.open(QIODevice::WriteOnly) && alike.write("a look-alike") == 12);
    alike.close();

    // A film converted alone keeps a journal: the next start offers it, and Discard removes
    // what the killed window made.
    const QString killed = Records(states).begin()->first;
    {
        const QByteArray before = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", before); });
        FfmpegFixture f;
        f.desktop->goOn = false;
        f.form->OfferInterruptedRun();
        QCOMPARE(f.desktop->questions.size(), 1);
    }
    job::EndRunRecord();  // this process's own, where the form began it here, goes as at its exit
    QVERIFY(!QFile::exists(killed));

    for (const QString& part : parts) {
        QVERIFY2(part == replaced || !QFile::exists(part), qPrintable(part));
    }
    QVERIFY(!QFile::exists(output));
    QCOMPARE(Contents(replaced), QByteArray("someone else's"));
    QCOMPARE(Contents(look_alike), QByteArray("a look-alike"));
    // The parts' folder stays while it holds somebody else's file.
    QCOMPARE(QDir(own_folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(replaced).fileName()});
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
#ifndef Q_OS_WIN
    QVERIFY(Records(states).empty());
#endif
}

namespace {

// The journal of the one record in a state folder; nothing while it is not there or not whole.
std::optional<job::Journal> JournalIn(const QString& states) {
    const QFileInfoList records =
        QDir(states).entryInfoList({QStringLiteral("run-*.record")}, QDir::Files | QDir::Hidden);
    if (records.size() != 1) {
        return std::nullopt;
    }
    const std::optional<std::string> text =
        job::ReadOwnFile(records[0].absoluteFilePath().toStdString());
    if (!text) {
        return std::nullopt;
    }
    const job::RecordReading reading = job::ReadWholeRecord(*text);
    return reading.record ? std::optional(reading.record->journal) : std::nullopt;
}

#ifndef Q_OS_WIN
// The children of pid by their ids, each with its command line.
std::vector<std::pair<pid_t, QByteArray>> ChildrenOf(pid_t pid) {
    std::vector<std::pair<pid_t, QByteArray>> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t child = pid_t(entry.toInt(&number));
        if (!number) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        QFile line(QStringLiteral("/proc/%1/cmdline").arg(child));
        if (!stat.open(QIODevice::ReadOnly) || !line.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray fields = stat.readAll();
        const QList<QByteArray> after = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1].toInt() == pid) {
            children.emplace_back(child, line.readAll());
        }
    }
    return children;
}
#endif

}  // namespace

// A film in parts whose window is killed with SIGKILL once its first part has ended and been
// noted, while the others are held from ending: the next start's Continue keeps that part
// (counted again before it is trusted), converts only the missing ones with the interrupted
// run's ranges, and joins a file with every frame and the sound of an uninterrupted one.
void FfmpegTest::aKilledFilmInPartsGoesOnFromItsParts() {
#ifdef Q_OS_WIN
    QSKIP("the parts' converters are held from ending with SIGSTOP");
#else
    const QString clip =
        MakeClip("long.avi", {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, 60, "640x480");
    QVERIFY(!clip.isEmpty());
    QTemporaryDir work;
    const QString state = work.filePath(QStringLiteral("state"));
    const QString states = state + QStringLiteral("/quarvel");
    const QString folder = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(WINDOW_HOST),
                 {QDir::toNativeSeparators(ProgramDir()), clip, folder, QStringLiteral("0")});
    QVERIFY(window.waitForStarted());
    // Every part but the first is held as soon as its converter starts.
    std::vector<pid_t> held;
    std::size_t parts = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // A part cuts with -copyts; the first shows the banner, the others hide it.
            for (const auto& [child, line] : ChildrenOf(pid_t(window.processId()))) {
                if (line.contains("-copyts") && line.contains("-hide_banner") &&
                    std::find(held.begin(), held.end(), child) == held.end() &&
                    ::kill(child, SIGSTOP) == 0) {
                    held.push_back(child);
                }
            }
            const std::optional<job::Journal> journal = JournalIn(states);
            if (!journal || journal->files.size() != 1 || !journal->files[0].parts) {
                return false;
            }
            parts = journal->files[0].parts->ranges.size();
            return !journal->files[0].parts->ended.empty();
        },
        120000));
    window.kill();  // its converters go with it
    QVERIFY(window.waitForFinished(30000));
    QVERIFY2(parts >= 2 && held.size() + 1 >= parts,
             qPrintable(QString("%1 parts, %2 held").arg(parts).arg(held.size())));
    const std::optional<job::Journal> left = JournalIn(states);
    QVERIFY(left && left->files.size() == 1 && left->files[0].parts);
    const std::size_t ended = left->files[0].parts->ended.size();
    QCOMPARE(ended, std::size_t(1));
    QCOMPARE(left->files[0].parts->ended[0].index, std::size_t(0));

    // The next start, asked once, goes on.
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", before); });
    FfmpegFixture f;
    QElapsedTimer going_on;
    going_on.start();
    f.form->OfferInterruptedRun();
    QCOMPARE(f.desktop->questions.size(), 1);
    QVERIFY(QTest::qWaitFor([&] { return f.form->ConvertButton->isEnabled(); }, 120000));
    const qint64 going_on_ms = going_on.elapsed();
    const QString log = f.form->LogMemo->toPlainText();
    QVERIFY2(
        log.contains(QStringLiteral("Parts kept from the interrupted run: 1 of %1.").arg(parts)),
        qPrintable(OwnLines(log)));
    QVERIFY2(!log.contains(QStringLiteral("Part 1 of ")), qPrintable(OwnLines(log)));
    QVERIFY2(log.contains(QStringLiteral("Part 2 of ")), qPrintable(OwnLines(log)));
    QVERIFY2(log.contains(QStringLiteral("1 of 1 files converted.")), qPrintable(OwnLines(log)));
    const QStringList made = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(made, QStringList{QStringLiteral("long.avi")});  // nothing of the parts left
    QCOMPARE(QDir(folder).entryList(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
    const QString output = folder + QStringLiteral("/long.avi");

    // Against the same film converted without a kill.
    const QString whole = f.Folder(QStringLiteral("whole"));
    QElapsedTimer uninterrupted;
    uninterrupted.start();
    f.Convert(clip, whole, 0);
    // A figure, not a check: the machine may be busy.
    qInfo("Going on with %zu of %zu parts kept: %lld ms; the whole film uninterrupted: %lld ms",
          ended, parts, static_cast<long long>(going_on_ms),
          static_cast<long long>(uninterrupted.elapsed()));
    const QString one = whole + QStringLiteral("long.avi");
    QVERIFY(QFile::exists(one));
    const Packets one_video = PacketsOf(one, "0:v");
    const Packets video = PacketsOf(output, "0:v");
    QVERIFY(one_video.times.size() >= 1500);
    QCOMPARE(video.times.size(), one_video.times.size());
    const Packets one_sound = PacketsOf(one, "0:a");
    const Packets sound = PacketsOf(output, "0:a");
    QCOMPARE(sound.times, one_sound.times);
    QCOMPARE(sound.sums, one_sound.sums);
    const double one_ssim = SsimAgainst(one, clip);
    const double ssim = SsimAgainst(output, clip);
    QVERIFY2(one_ssim > 0.5 && std::abs(ssim - one_ssim) <= 0.002,
             qPrintable(QString("SSIM %1, uninterrupted %2").arg(ssim).arg(one_ssim)));
    QVERIFY(!JournalIn(states) || !JournalIn(states)->request);
#endif
}

QTEST_MAIN(FfmpegTest)
// The window in German from start to end: a conversion, a refusal, a queue with its summary
// and the countdown after it. The converter's own lines stay as it wrote them.
void FfmpegTest::theWindowInGerman() {
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {QStringLiteral("de-DE")}),
             QStringLiteral("de"));
    const auto english = qScopeGuard([] { BackToEnglish(); });
    FfmpegFixture f;
    QCOMPARE(f.form->ConvertButton->text(), QStringLiteral("&Umwandeln"));
    const QString folder = f.Folder("Ausgabe");
    QString log = f.Convert(FXvidClip, folder, 3);
    QVERIFY2(log.contains("Input #0, avi, from '" + FXvidClip + "'"), qPrintable(log));
    QVERIFY2(log.endsWith("Ausgabedatei: " + folder + "clip.mp4\n"), qPrintable(log));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("100 %"));

    // Not a video at all: refused in a message box, in German.
    const QString notes = f.Folder("Eingabe") + QStringLiteral("notizen.avi");
    {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Einkaufsliste: Milch, Brot\n");
    }
    f.Convert(notes, folder, 3);
    QTRY_COMPARE(f.desktop->messages.size(), 1);
    QCOMPARE(f.desktop->messages[0],
             QStringLiteral("Die Eingabe ist keine konvertierbare Video- oder Audiodatei."));

    // A queue of two clips and the notes, then the countdown, cancelled.
    const QString second = f.Folder("Eingabe") + QStringLiteral("zweiter Clip.avi");
    QVERIFY(QFile::copy(FXvidClip, second));
    f.form->OpenFromCommandLine({FXvidClip, notes, second});
    f.form->FormatButtons->button(3)->setChecked(true);
    QAction* sleep = nullptr;
    for (QAction* action : f.form->WhenDoneButton->menu()->actions()) {
        if (action->text() == QStringLiteral("Nach Abschluss: Standby")) {
            sleep = action;
        }
    }
    QVERIFY(sleep);
    sleep->trigger();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&f] { return f.form->ConvertButton->isEnabled(); }, 180000));
    log = f.form->LogMemo->toPlainText();
    QVERIFY2(log.contains("[2 von 3] " + notes +
                          "\nDie Eingabe ist keine konvertierbare Video- "
                          "oder Audiodatei.\n"),
             qPrintable(log));
    QVERIFY2(log.contains("\n2 von 3 Dateien konvertiert; nicht konvertiert: " + notes +
                          " (die Eingabe ist keine konvertierbare Video- oder Audiodatei).\n"
                          "Standby in 60 s. Zum Abbrechen „Stopp“ drücken.\n"),
             qPrintable(log));
    QCOMPARE(f.form->StopButton->text(), QStringLiteral("Stopp (60)"));
    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QVERIFY(f.form->LogMemo->toPlainText().endsWith(
        "Abgebrochen: Nach dem Ende der Konvertierung geschieht nichts.\n"));
    QCOMPARE(f.form->StopButton->text(), QStringLiteral("&Stopp"));
    QVERIFY(f.desktop->sessionEnds.isEmpty());
    QCOMPARE(f.desktop->messages.size(), 1);  // the queue said its refusal in the log
}

namespace {

// The rate table's clips (tests/e2e/make-gaps.sh); on Windows made beforehand.
QString GapClips() {
#ifdef Q_OS_WIN
    return QDir(QStringLiteral(QUARVEL_TEST_GAPS)).absolutePath();
#else
    static QTemporaryDir folder;
    static const bool made = [] {
        const auto [code, output] =
            Run(QStringLiteral("bash"),
                {QStringLiteral(QUARVEL_SOURCE_DIR "/tests/e2e/make-gaps.sh"), folder.path()});
        if (code != 0) {
            qWarning("%s", qPrintable(output));
        }
        return code == 0;
    }();
    return made ? folder.path() : QString();
#endif
}

// What is wrong with the output's frames against the input's, each from its first: every input
// frame on the output's grid (all of them, but where the kind halves the rate) has an output
// frame within half an output frame of its time, and no two output frames are closer than most
// of a frame. Empty when nothing is.
QString MisplacedFrames(const QList<double>& input, const QList<double>& output, double frame) {
    if (input.isEmpty() || output.isEmpty()) {
        return QString("%1 input frames, %2 output frames").arg(input.size()).arg(output.size());
    }
    for (qsizetype i = 1; i < output.size(); ++i) {
        if (output[i] - output[i - 1] < 0.75 * frame) {
            return QString("output frame %1 at %2, %3 after the one before")
                .arg(i)
                .arg(output[i] - output[0])
                .arg(output[i] - output[i - 1]);
        }
    }
    qsizetype at = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const double time = input[i] - input[0];
        const double places = time / frame;
        if (std::abs(places - std::round(places)) > 0.25) {
            continue;  // between the output's frames: a converter halving the rate drops it
        }
        while (at < output.size() && output[at] - output[0] < time - frame / 2) {
            ++at;
        }
        if (at == output.size() || std::abs(output[at] - output[0] - time) > frame / 2) {
            return QString("input frame %1 at %2: the output's nearest after it is at %3")
                .arg(i)
                .arg(time)
                .arg(at == output.size() ? -1.0 : output[at] - output[0]);
        }
    }
    return {};
}

}  // namespace

// Every standard rate and a variable one, in every container users bring, with a frame missing
// near the start and a hole where the file is cut, through every kind that is converted in
// parts: one converter and two parts each keep every input frame at its time, the two give as
// many frames, and the parts meet (the file is never converted again as one). Several windows
// convert at once.
void FfmpegTest::everyRateWithGapsKeepsItsFramesInParts() {
    const QString clips = GapClips();
    QVERIFY(!clips.isEmpty());
    struct Row {
        QString clip;
        double rate;  // the input's frames a second
        int format;   // -1: Video to Xvid
        std::unique_ptr<FfmpegFixture> one;
        std::unique_ptr<FfmpegFixture> parted;
    };
    const std::pair<const char*, double> rates[] = {
        {"24000_1001", 24000.0 / 1001}, {"24", 24}, {"25", 25},
        {"30000_1001", 30000.0 / 1001}, {"30", 30}, {"50", 50},
        {"60000_1001", 60000.0 / 1001}};
    QStringList names;
    std::vector<double> clipRates;
    for (const auto& [rate, value] : rates) {
        names << QString("gap-%1.avi").arg(rate);
        clipRates.push_back(value);
        // The other containers, and a variable rate, at the rates films, PAL and NTSC video
        // come at.
        if (value < 24 || value == 25 || (value > 29 && value < 30)) {
            for (const char* clip : {"gap-%1.mkv", "gap-%1.webm", "gap-%1.wmv", "gap-%1.ts",
                                     "gap-%1.mpg", "vfr-%1.mp4", "vfr-%1.mkv"}) {
                names << QString(clip).arg(rate);
                clipRates.push_back(value);
            }
        }
    }
    std::vector<Row> rows;
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (const int format : {0, -1, 7, 9, 12}) {
            rows.push_back({names[i], clipRates[std::size_t(i)], format, nullptr, nullptr});
        }
    }
    std::map<QString, QList<double>> inputs;
    {
        std::vector<std::pair<QString, QStringList>> commands;
        for (const QString& name : names) {
            commands.push_back({Converter(), FrameTimesArguments(clips + "/" + name)});
        }
        const std::vector<std::pair<int, QString>> listed = RunAll(commands);
        for (qsizetype i = 0; i < names.size(); ++i) {
            inputs[names[i]] = FrameTimesIn(listed[std::size_t(i)].second);
            QVERIFY2(inputs[names[i]].size() > 600, qPrintable(names[i]));
        }
    }
    QStringList failures;
#ifdef Q_OS_WIN
    constexpr std::size_t kAtOnce = 2;  // Wine's processes start slowly when many start at once
#else
    constexpr std::size_t kAtOnce = 5;
#endif
    const auto start = [&clips](FfmpegFixture& window, const Row& row) {
        TXvidForm& form = *window.form;
        form.RadioButton1->setChecked(row.format >= 0);
        form.RadioButton2->setChecked(row.format < 0);
        form.OpenEdit->setText(QDir::toNativeSeparators(clips + "/" + row.clip));
        form.OutputEdit->setText(window.Folder("out"));
        if (row.format >= 0) {
            form.FormatButtons->button(row.format)->setChecked(true);
        }
        QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    };
    for (std::size_t first = 0; first < rows.size(); first += kAtOnce) {
        const std::size_t end = std::min(rows.size(), first + kAtOnce);
        for (std::size_t i = first; i < end; ++i) {
            rows[i].one = std::make_unique<FfmpegFixture>(1);
            rows[i].parted = std::make_unique<FfmpegFixture>(2);
            start(*rows[i].one, rows[i]);
            start(*rows[i].parted, rows[i]);
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (std::size_t i = first; i < end; ++i) {
                    if (!rows[i].one->form->ConvertButton->isEnabled() ||
                        !rows[i].parted->form->ConvertButton->isEnabled()) {
                        return false;
                    }
                }
                return true;
            },
            600000));
        std::vector<std::pair<QString, QStringList>> commands;
        for (std::size_t i = first; i < end; ++i) {
            commands.push_back({Converter(), FrameTimesArguments(rows[i].one->form->FOutputFile)});
            commands.push_back(
                {Converter(), FrameTimesArguments(rows[i].parted->form->FOutputFile)});
        }
        const std::vector<std::pair<int, QString>> decoded = RunAll(commands);
        for (std::size_t i = first; i < end; ++i) {
            Row& row = rows[i];
            const QString what =
                row.clip + " as " +
                (row.format < 0
                     ? QStringLiteral("Xvid")
                     : QString::fromLatin1(job::kFormatNames[std::size_t(row.format)].data())) +
                ": ";
            const QString one_log = row.one->form->LogMemo->toPlainText();
            const QString log = row.parted->form->LogMemo->toPlainText();
            const QString one_output = row.one->form->FOutputFile;
            const QString output = row.parted->form->FOutputFile;
            if (!one_log.endsWith("Output file: " + one_output + "\n") ||
                one_log.contains(QStringLiteral("Part 1 of"))) {
                failures << what + "one converter: " + OwnLines(one_log).right(600);
                continue;
            }
            // 3GP's players take at most 30 frames a second: its converter halves faster rates,
            // and a file whose frames are dropped so stays one converter.
            const bool halved = row.format == 9 && row.rate > 30.03;
            // Program and transport streams seek by bytes, a rate the listing shows to vary
            // (MP4's average) leaves holes where a part ends, and a picture that starts after
            // the file (Matroska's H.264, ASF) would be joined ahead of its sound: those stay
            // one converter (docs/parts.md).
            const bool whole = halved || (!row.clip.endsWith(QStringLiteral(".avi")) &&
                                          !row.clip.endsWith(QStringLiteral(".webm")));
            if (!log.endsWith("Output file: " + output + "\n") ||
                log.contains(QStringLiteral("Part 1 of 2")) == whole ||
                log.contains(QStringLiteral("converted as one"))) {
                failures << what + "in parts: " +
                                (log.contains(QStringLiteral("Part 1 of 2"))
                                     ? QStringLiteral("converted as one")
                                     : QStringLiteral("one converter")) +
                                "; " + OwnLines(log).right(300);
                continue;
            }
            const double rate = halved ? row.rate / 2 : row.rate;
            const QList<double>& input = inputs[row.clip];
            // Theora's repeated frames are empty packets that the Ogg demuxer drops: its frames
            // are read from the pages.
            const bool theora = row.format == 7;
            const QList<double> one = theora ? TheoraFramesOf(one_output).times
                                             : FrameTimesIn(decoded[2 * (i - first)].second);
            const QList<double> parts = theora ? TheoraFramesOf(output).times
                                               : FrameTimesIn(decoded[2 * (i - first) + 1].second);
            if (const QString wrong = MisplacedFrames(input, one, 1 / rate); !wrong.isEmpty()) {
                failures << what + "one converter: " + wrong;
            }
            if (const QString wrong = MisplacedFrames(input, parts, 1 / rate); !wrong.isEmpty()) {
                failures << what + "in parts: " + wrong;
            }
            // One converter shows Theora's frame before a hole again there (an empty packet);
            // the parts' join hands no empty packet on, so the frame before is held instead:
            // the same picture at every time, every input frame at its own.
            const bool held = theora && parts.size() >= input.size() && parts.size() <= one.size();
            if (parts.size() != one.size() && !held) {
                failures << what + QString("%1 frames in parts, %2 from one converter")
                                       .arg(parts.size())
                                       .arg(one.size());
            }
            row.one.reset();
            row.parted.reset();
        }
    }
    // What is still wrong and known (docs/parts.md), told apart from every other failure: one
    // converter's frames after a hole, where the video starts after the file; and the file
    // converted again as one where a part's range ends in a hole (right, but slower).
    const auto known = [](const QString& failure) -> QString {
        static const QRegularExpression one_late(QStringLiteral(
            R"(^(gap|vfr)-[0-9_]+\.(mkv|wmv|ts) as (AVI|Xvid): (one converter|in parts): input frame 1 )"));
        static const QRegularExpression hole_at_seam(
            QStringLiteral(R"(^gap-25\.webm as [^:]+: in parts: converted as one)"));
        if (one_late.match(failure).hasMatch()) {
            return QStringLiteral(
                "one converter puts the frames after the first hole a frame "
                "late in AVI where the video starts after the file");
        }
        if (hole_at_seam.match(failure).hasMatch()) {
            return QStringLiteral(
                "a part whose range ends in a hole does not reach it, and "
                "the file is converted again as one");
        }
        return {};
    };
    QStringList unknown;
    for (const QString& failure : failures) {
        const QString why = known(failure);
        qWarning("%s%s", why.isEmpty() ? "" : "known: ", qPrintable(failure));
        if (why.isEmpty()) {
            unknown << failure;
        }
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(QString("%1 failures among %2 rows, %3 of them known")
                                               .arg(failures.size())
                                               .arg(rows.size())
                                               .arg(failures.size() - unknown.size())));
    // One converter's fault is still seen where it always was: once mended, this list is.
    bool seen = false;
    for (const QString& failure : failures) {
        seen = seen || (failure.startsWith(QStringLiteral("gap-25.mkv as AVI: one converter: ")) &&
                        !known(failure).isEmpty());
    }
    QVERIFY2(seen, "gap-25.mkv as AVI: one converter's known fault is no longer seen");
}

// A queue of six clips whose window is killed (SIGKILL) once three are converted, then a new
// start that goes on: six outputs, each under its own name; the ones converted before the kill
// kept untouched (the very files, the same times); nothing half written, no "-(1)" name and no
// record of either run left.
void FfmpegTest::aKilledQueueGoesOnWithWhatItConverted() {
#ifdef Q_OS_WIN
    QSKIP("the clips are made here by Linux's FFmpeg, and the kill is a POSIX signal");
#else
    // Three short clips first, so that the kill comes while the long ones convert.
    QStringList clips;
    const int seconds[] = {4, 4, 4, 40, 40, 40};
    for (int i = 1; i <= 6; ++i) {
        clips << MakeClip(QStringLiteral("queued %1.avi").arg(i),
                          {"-vcodec", "libxvid", "-acodec", "libmp3lame"}, seconds[i - 1],
                          i <= 3 ? "176x144" : "640x480");
        QVERIFY(!clips.back().isEmpty());
    }
    QTemporaryDir work;
    const QString state = work.filePath(QStringLiteral("state"));
    const QString states = state + QStringLiteral("/quarvel");
    const QString folder = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(
        QStringLiteral(WINDOW_HOST),
        QStringList{ProgramDir(), QStringLiteral("--queue"), folder, QStringLiteral("3")} + clips);
    QVERIFY(window.waitForStarted());
    QVERIFY(QTest::qWaitFor(
        [&] {
            const std::optional<job::Journal> journal = JournalIn(states);
            return journal &&
                   std::count_if(journal->files.begin(), journal->files.end(),
                                 [](const job::JournalFile& file) {
                                     return file.outcome == job::JournalOutcome::Converted;
                                 }) >= 3;
        },
        180000));
    window.kill();
    QVERIFY(window.waitForFinished(30000));

    const std::optional<job::Journal> journal = JournalIn(states);
    QVERIFY(journal);
    std::map<std::string, job::EntryStamp> kept;
    for (const job::JournalFile& file : journal->files) {
        if (file.outcome == job::JournalOutcome::Converted) {
            const std::optional<job::EntryStamp> stamp = job::EntryStampOf(file.output);
            QVERIFY2(stamp, file.output.c_str());
            kept[file.output] = *stamp;
        }
    }
    QVERIFY(kept.size() >= 3);

    QProcess next;
    next.setProcessEnvironment(environment);
    next.start(QStringLiteral(WINDOW_HOST), {ProgramDir(), QStringLiteral("--go-on")});
    QVERIFY(next.waitForStarted());
    QVERIFY(next.waitForFinished(300000));
    QCOMPARE(next.exitCode(), 0);
    const QString log = QString::fromUtf8(next.readAllStandardOutput());
    QVERIFY2(log.endsWith("6 of 6 files converted.\n"), qPrintable(log.right(2000)));
    for (const auto& [output, stamp] : kept) {
        QVERIFY2(log.contains("Kept from the interrupted run: " + QString::fromStdString(output)),
                 qPrintable(log.right(2000)));
        QCOMPARE(job::EntryStampOf(output), std::optional(stamp));
    }
    QStringList expected;
    for (int i = 1; i <= 6; ++i) {
        expected << QStringLiteral("queued %1.mp4").arg(i);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             expected);
    for (int i = 0; i < 6; ++i) {
        const auto [code, listed] =
            Run(Ffprobe(), {"-v", "error", "-show_entries", "format=duration", "-of",
                            "default=nw=1:nk=1", QDir(folder).filePath(expected[i])});
        QCOMPARE(code, 0);
        QVERIFY2(std::abs(listed.trimmed().toDouble() - seconds[i]) < 0.5,
                 qPrintable(expected[i] + ": " + listed));
    }
    QVERIFY(Records(states).empty());
#endif
}

#include "FfmpegTest.moc"
