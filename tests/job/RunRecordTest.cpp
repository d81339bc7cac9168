#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/Wine.h"
#include "TempFolder.h"
#include "base/FileChecks.h"
#include "output/OutputFile.h"
#include "output/RunRecord.h"
#include "run/ConversionStart.h"

namespace {

using job::EntryStamp;
using job::MadeKind;
using job::RecordedFile;

EntryStamp Stamp(std::uintmax_t size, std::int64_t written, std::int64_t born = 7) {
    EntryStamp stamp;
    stamp.device = 2049;
    stamp.index = 1234567;
    stamp.size = size;
    stamp.written = written;
    stamp.born = born;
    return stamp;
}

std::string Read(const std::string& path) {
    std::ifstream in(job::PathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Append(const std::string& path, const std::string& text) {
    std::ofstream(job::PathFromUtf8(path), std::ios::binary | std::ios::app) << text;
}

bool Exists(const std::string& path) {
    return job::EntryExists(path);
}

TEST(RunRecord, TheTextNamesEveryPathAsItIs) {
    const std::vector<RecordedFile> files{
        {MadeKind::Output, "/out/Season #1/clip.avi", Stamp(0, 1700000000123456789)},
        {MadeKind::Part, "/out/a\nb/.quarvel-parts-1-1.avi", Stamp(10, 5, 0)},
        {MadeKind::Part, "/out/100% ok\r\t/.quarvel-parts-1.txt", std::nullopt},
        {MadeKind::Part, "C:\\Видео 映画\\ end ", Stamp(1, -3)},
        {MadeKind::Part, "/out/end\nend", std::nullopt},
    };
    const std::string text = job::RecordText(files);
    EXPECT_TRUE(text.starts_with(R"({"files":)") && text.find(R"("version":2)") != text.npos)
        << text;
    EXPECT_EQ(job::ReadRecordText(text), files) << text;
    EXPECT_EQ(job::ReadRecordText(job::RecordText({})), std::vector<RecordedFile>{});
}

job::Journal SomeJournal() {
    job::Journal journal;
    journal.request = job::JournalRequest{job::Direction::VideoToXvid, 3, "/out/Нов %41 \x01"};
    job::JournalFile converted;
    converted.input = "/in/a \"b\"\n.avi";
    converted.identity = job::InputIdentity{123, -5, 2049, 77, 1700000000};
    converted.outcome = job::JournalOutcome::Converted;
    converted.output = "/out/a.mp4";
    converted.output_size = 4567;
    converted.output_made = Stamp(4567, 8);
    job::JournalFile parted;
    parted.input = "/in/\xff\xfe film.avi";  // not UTF-8: kept byte for byte
    parted.identity = job::InputIdentity{std::uintmax_t(1) << 40, 9, 1, 2, 3};
    parted.output = "/out/film.mp4";
    parted.parts = job::JournalParts{25,
                                     {{0, 1500}, {1500, 3000}, {3000, std::nullopt}},
                                     {{1, "/out/p-2.mp4", Stamp(99, 4), 1500, 60.04}}};
    job::JournalFile waiting;
    waiting.input = "/in/A/B\n/next.avi";
    waiting.subfolder = "A/B\n";  // its output's tree below the output folder
    job::JournalFile writing;     // the file reserved, as it was made
    writing.input = "/in/w.avi";
    writing.outcome = job::JournalOutcome::Writing;
    writing.output = "/out/w.mp4";
    writing.output_made = Stamp(0, 11);
    job::JournalFile checking;  // converted, its check not ended
    checking.input = "/in/c.avi";
    checking.outcome = job::JournalOutcome::Checking;
    checking.output = "/out/c.mp4";
    checking.output_size = 321;
    checking.output_made = Stamp(321, 12);
    journal.files = {converted, parted, waiting, writing, checking};
    return journal;
}

TEST(RunRecord, TheJournalReadsBackAsItWasWritten) {
    const std::vector<RecordedFile> files{{MadeKind::Output, "/out/film.mp4", Stamp(0, 3)},
                                          {MadeKind::Folder, "/out/.quarvel-parts-1", Stamp(0, 3)}};
    const job::Journal journal = SomeJournal();
    const std::string text = job::RecordText(files, journal);
    const job::RecordReading reading = job::ReadWholeRecord(text);
    ASSERT_TRUE(reading.record) << text;
    EXPECT_EQ(reading.refusal, nullptr);
    EXPECT_EQ(reading.record->files, files);
    EXPECT_EQ(reading.record->journal, journal) << text;

    TempFolder folder;
    std::unique_ptr<job::RunRecord> record = job::RunRecord::Begin(folder.Folder() + "state");
    ASSERT_TRUE(record);
    record->Note(journal);
    const job::RecordReading kept = job::ReadWholeRecord(Read(record->Path()));
    ASSERT_TRUE(kept.record);
    // On disk as the record holds it (its inputs made absolute, which on Windows adds a drive).
    EXPECT_EQ(kept.record->journal, record->Work());
#ifndef _WIN32
    EXPECT_EQ(kept.record->journal, journal);
#endif
}

// Cut at any byte, the journal is refused whole in the program's words, never half-read; so
// is one of another version, or one whose values are not what they must be.
TEST(RunRecord, AJournalNotWholeIsRefusedInWords) {
    const std::string whole =
        job::RecordText({{MadeKind::Part, "/out/p-1.mp4", Stamp(10, 5)}}, SomeJournal());
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const job::RecordReading reading = job::ReadWholeRecord(whole.substr(0, cut));
        EXPECT_FALSE(reading.record) << cut;
        EXPECT_STREQ(reading.refusal, job::kRecordDamagedMessage) << cut;
    }
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
        const char* refusal;
    } cases[] = {
        {"a later version", with(R"("version":2)", R"("version":3)"), job::kRecordVersionMessage},
        {"the line format before it", "quarvel-run-record 1\nend\n", job::kRecordDamagedMessage},
        {"another format", with(R"("quarvel-run-record")", R"("other")"),
         job::kRecordDamagedMessage},
        {"a size as text", with(R"("output_size":4567)", R"("output_size":"4567")"),
         job::kRecordDamagedMessage},
        {"a negative size", with(R"("output_size":4567)", R"("output_size":-1)"),
         job::kRecordDamagedMessage},
        {"an unknown outcome", with(R"("outcome":"waiting")", R"("outcome":"maybe")"),
         job::kRecordDamagedMessage},
        {"an ended part outside the plan", with(R"("index":1,"made")", R"("index":3,"made")"),
         job::kRecordDamagedMessage},
        {"a range of three", with("[1500,3000]", "[1500,3000,1]"), job::kRecordDamagedMessage},
        {"a broken escape", with("%FF", "%F"), job::kRecordDamagedMessage},
        {"two lines", with("\n", "\n\n"), job::kRecordDamagedMessage},
        {"no stamp's device", with(R"("device":2049,)", ""), job::kRecordDamagedMessage},
        {"an output's stamp as text", with(R"("output_made":{)", R"("output_made":"x","o":{)"),
         job::kRecordDamagedMessage},
    };
    for (const auto& c : cases) {
        const job::RecordReading reading = job::ReadWholeRecord(c.text);
        EXPECT_FALSE(reading.record) << c.what;
        EXPECT_STREQ(reading.refusal, c.refusal) << c.what;
    }
    // A subfolder that would lead out of the output folder, or name it twice, is damage.
    for (const char* subfolder :
         {"../escape", "..", ".", "A/../..", "A/./B", "A//B", "A/", "/etc", "/", "A/.."}) {
        const job::RecordReading reading = job::ReadWholeRecord(
            with(R"("subfolder":"A/B\n")", std::string(R"("subfolder":")") + subfolder + "\""));
        EXPECT_FALSE(reading.record) << subfolder;
        EXPECT_STREQ(reading.refusal, job::kRecordDamagedMessage) << subfolder;
    }
    EXPECT_TRUE(
        job::ReadWholeRecord(with(R"("subfolder":"A/B\n")", R"("subfolder":"..A/b..")")).record);
}

// The running window holds its journal's lock: nobody else takes it until the window is gone.
TEST(RunRecord, AJournalIsTakenByOneWindowAtATime) {
    TempFolder folder;
    const std::string state = folder.Folder() + "state";
    std::unique_ptr<job::RunRecord> running = job::RunRecord::Begin(state);
    ASSERT_TRUE(running);
    const std::string lock =
        running->Path().substr(0, running->Path().size() - std::string(".record").size()) + ".lock";
    ASSERT_TRUE(Exists(lock));
    EXPECT_EQ(job::HeldLock::Take(lock), nullptr);
    EXPECT_EQ(job::HeldLock::Take(lock), nullptr);
    running.reset();
    EXPECT_FALSE(Exists(lock));
    EXPECT_NE(job::HeldLock::Take(lock), nullptr);
}

// A record that is not whole, or not of this version, is not trusted at all.
TEST(RunRecord, ARecordNotWholeIsNotTrusted) {
    const std::string whole =
        job::RecordText({{MadeKind::Part, "/out/.quarvel-parts-1-1.avi", Stamp(0, 5)},
                         {MadeKind::Output, "/out/clip.avi", Stamp(0, 5)}});
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        EXPECT_EQ(job::ReadRecordText(whole.substr(0, cut)), std::nullopt) << cut;
    }
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a later version", "quarvel-run-record 2\nend\n"},
        {"an unknown kind", "quarvel-run-record 1\nsocket planned /x\nend\n"},
        {"an unknown state", "quarvel-run-record 1\npart done /x\nend\n"},
        {"a number that is not one", "quarvel-run-record 1\npart made 1 2 3x 4 5 /x\nend\n"},
        {"a stamp cut short", "quarvel-run-record 1\npart made 1 2 3 /x\nend\n"},
        {"no path", "quarvel-run-record 1\npart planned \nend\n"},
        {"a broken escape", "quarvel-run-record 1\npart planned /x%4\nend\n"},
        {"a raw control character", "quarvel-run-record 1\npart planned /x\ty\nend\n"},
        {"lines after its end", "quarvel-run-record 1\nend\npart planned /x\nend\n"},
        {"no end", "quarvel-run-record 1\npart planned /x\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(job::ReadRecordText(c.text), std::nullopt) << c.what;
    }
}

TEST(RunRecord, OnlyTheVeryFileTheRunMadeIsItsOwn) {
    const RecordedFile part{MadeKind::Part, "/p", Stamp(0, 100)};
    const RecordedFile output{MadeKind::Output, "/o", Stamp(0, 100)};
    const RecordedFile planned{MadeKind::Part, "/p", std::nullopt};
    const RecordedFile unborn{MadeKind::Part, "/p", Stamp(0, 100, 0)};
    const RecordedFile unborn_output{MadeKind::Output, "/o", Stamp(0, 100, 0)};
    EntryStamp other_file = Stamp(0, 100);
    other_file.index += 1;
    EntryStamp other_device = Stamp(0, 100);
    other_device.device += 1;
    const struct {
        const char* what;
        const RecordedFile& recorded;
        EntryStamp now;
        bool own;
    } cases[] = {
        {"a part as it was made", part, Stamp(0, 100), true},
        {"a part its converter wrote", part, Stamp(5000, 900), true},
        {"a part of another file", part, other_file, false},
        {"a part on another device", part, other_device, false},
        {"a part made anew at the same place", part, Stamp(0, 100, 8), false},
        {"a part written earlier than it was made", part, Stamp(5000, 99), false},
        {"the empty output", output, Stamp(0, 100), true},
        {"the output once written", output, Stamp(5000, 900), false},
        {"the output touched", output, Stamp(0, 101), false},
        {"a file only about to be made", planned, Stamp(0, 100), false},
        // A file system that keeps no time a file was made: its index may be another file's.
        {"a part without the time it was made", unborn, Stamp(5000, 900, 0), false},
        {"the empty output without it", unborn_output, Stamp(0, 100, 0), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(job::StillWhatTheRunMade(c.recorded, c.now), c.own) << c.what;
    }
}

// A file made as a job makes one, and let go as a killed process lets it go.
RecordedFile Make(const std::string& path, MadeKind kind) {
    job::NewFile outcome = job::NewFile::Failed;
    std::error_code error;
    const std::unique_ptr<job::OutputFile> file = job::OutputFile::CreateNew(path, outcome, error);
    EXPECT_TRUE(file) << path;
    return {kind, path, file ? file->Stamp() : std::nullopt};
}

// An output being written when the window was killed goes on Discard and on Continue while it
// is still the file reserved, however far it grew; one put in its place, one converted, and one
// whose converter had ended (its check cut short) stay.
TEST(RunRecord, AHalfWrittenOutputGoesWhileItIsTheFileReserved) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    for (const bool discard : {true, false}) {
        SCOPED_TRACE(discard ? "Discard" : "Continue");
        TempFolder folder;
        const std::string state = folder.MakeFolder("state");
        const auto file = [&](const std::string& name, job::JournalOutcome outcome) {
            const RecordedFile made = Make(folder.Folder() + name, MadeKind::Output);
            Append(made.path, "half of " + name);
            job::JournalFile journaled;
            journaled.input = folder.Folder() + name + ".avi";
            journaled.outcome = outcome;
            journaled.output = made.path;
            journaled.output_made =
                outcome == job::JournalOutcome::Writing ? made.made : job::EntryStampOf(made.path);
            return journaled;
        };
        job::Journal work;
        work.request = job::JournalRequest{job::Direction::XvidToVideo, 3, ""};
        work.files = {file("half.mp4", job::JournalOutcome::Writing),
                      file("theirs.mp4", job::JournalOutcome::Writing),
                      file("unchecked.mp4", job::JournalOutcome::Checking),
                      file("converted.mp4", job::JournalOutcome::Converted),
                      file("failed.mp4", job::JournalOutcome::Failed)};
        const std::string theirs = work.files[1].output;
        ASSERT_TRUE(std::filesystem::remove(job::PathFromUtf8(theirs)));
        Append(theirs, "someone else's, in its place");
        {
            std::unique_ptr<job::RunRecord> killed = job::RunRecord::Begin(state);
            ASSERT_TRUE(killed);
            killed->Note(work);
            killed->Leave();
        }
        job::RemoveWhatEndedRunsLeft(state, true);  // the next start keeps it for its question
        EXPECT_TRUE(Exists(work.files[0].output));
        std::unique_ptr<job::InterruptedRun> offered = job::TakeInterruptedRun(state);
        ASSERT_TRUE(offered);
        const std::vector<std::string> removed =
            discard ? job::RemoveInterrupted(*offered) : job::RemoveInterruptedFiles(*offered);
        EXPECT_EQ(removed, std::vector<std::string>{work.files[0].output});
        EXPECT_FALSE(Exists(work.files[0].output));
        EXPECT_EQ(Read(theirs), "someone else's, in its place");
        for (std::size_t i = 2; i < work.files.size(); ++i) {
            EXPECT_TRUE(Exists(work.files[i].output)) << work.files[i].output;
        }
        job::RemoveInterrupted(*offered);
    }
}

// What an instance that ended without cleaning up left (its record, with its lock file not
// held, as after a power cut): every file it names that is still what it made goes; nothing
// else in the folder does.
TEST(RunRecord, TheNextStartRemovesWhatAnEndedRunMadeAndNothingElse) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    TempFolder folder;
    const std::string state = folder.MakeFolder("state");
#ifdef _WIN32
    const std::string out = folder.MakeFolder("out #1 %");
#else
    const std::string out = folder.MakeFolder("out #1\n?");
#endif
    const std::string stem = out + "/" + std::string(".quarvel-parts-1");
    const RecordedFile list = Make(stem + ".txt", MadeKind::Part);
    const RecordedFile written = Make(stem + "-1.avi", MadeKind::Part);
    const RecordedFile replaced = Make(stem + "-2.avi", MadeKind::Part);
    const RecordedFile output = Make(out + "/clip.avi", MadeKind::Output);
    const RecordedFile joined = Make(out + "/clip-(1).avi", MadeKind::Output);
    Append(written.path, "what its converter wrote");
    Append(joined.path, "joined");
    ASSERT_TRUE(std::filesystem::remove(job::PathFromUtf8(replaced.path)));
    Append(replaced.path, "someone else's");
    const std::string planned = stem + "-sound.avi";
    Append(planned, "made by someone else after the record named it");
    const std::string look_alike = out + "/.quarvel-parts-2-1.avi";
    Append(look_alike, "a look-alike");
    const std::vector<RecordedFile> files{list,   written, replaced,
                                          output, joined,  {MadeKind::Part, planned, {}}};
    {
        std::ofstream(job::PathFromUtf8(state + "/run-0123456789abcdef.record"), std::ios::binary)
            << job::RecordText(files);
        std::ofstream(job::PathFromUtf8(state + "/run-0123456789abcdef.lock"));
    }

    const std::vector<std::string> removed = job::RemoveWhatEndedRunsLeft(state);
    EXPECT_EQ(removed, (std::vector<std::string>{list.path, written.path, output.path}));
    EXPECT_FALSE(Exists(list.path));
    EXPECT_FALSE(Exists(written.path));
    EXPECT_FALSE(Exists(output.path));
    EXPECT_EQ(Read(replaced.path), "someone else's");
    EXPECT_EQ(Read(joined.path), "joined");
    EXPECT_EQ(Read(planned), "made by someone else after the record named it");
    EXPECT_EQ(Read(look_alike), "a look-alike");
    EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(state)));
}

// A parts' folder goes after its files, only while it is empty and still the folder made: one
// that holds somebody else's file, or that was made anew at its path, stays.
TEST(RunRecord, APartsFolderGoesOnceEmptyAndOnlyItself) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    for (const std::string left : {"nothing", "somebody's file", "made anew"}) {
        SCOPED_TRACE(left);
        TempFolder folder;
        const std::string state = folder.MakeFolder("state");
        const std::string parts = folder.MakeFolder(".quarvel-parts-1");
        const RecordedFile own{MadeKind::Folder, parts, job::FolderStampOf(parts)};
        ASSERT_TRUE(own.made);
        const RecordedFile part = Make(parts + "/part-1.avi", MadeKind::Part);
        if (left == "somebody's file") {
            Append(parts + "/theirs.avi", "theirs");
        } else if (left == "made anew") {
            ASSERT_TRUE(std::filesystem::remove(job::PathFromUtf8(part.path)));
            ASSERT_TRUE(std::filesystem::remove(job::PathFromUtf8(parts)));
            // Another folder beside first, so that the new one cannot reuse the old one's index.
            folder.MakeFolder("other");
            folder.MakeFolder(".quarvel-parts-1");
        }
        std::ofstream(job::PathFromUtf8(state + "/run-0123456789abcdef.record"), std::ios::binary)
            << job::RecordText({own, part});
        std::ofstream(job::PathFromUtf8(state + "/run-0123456789abcdef.lock"));
        job::RemoveWhatEndedRunsLeft(state);
        EXPECT_FALSE(Exists(part.path));
        EXPECT_EQ(Exists(parts), left != "nothing");
        if (left == "somebody's file") {
            EXPECT_EQ(Read(parts + "/theirs.avi"), "theirs");
        }
    }
}

// A running instance holds its lock: another one's start leaves its files and record alone,
// and once it has ended in order its record and lock are gone.
TEST(RunRecord, AnInstanceStillRunningIsNotCleanedUp) {
    TempFolder folder;
    const std::string state = folder.Folder() + "state";
    std::unique_ptr<job::RunRecord> running = job::RunRecord::Begin(state);
    ASSERT_TRUE(running);
    const RecordedFile part = Make(folder.Folder() + ".quarvel-parts-1-1.avi", MadeKind::Part);
    running->Add({part});
    EXPECT_EQ(job::ReadRecordText(Read(running->Path())), std::vector<RecordedFile>{part});

    EXPECT_TRUE(job::RemoveWhatEndedRunsLeft(state).empty());
    EXPECT_TRUE(Exists(part.path));
    EXPECT_TRUE(Exists(running->Path()));
    std::unique_ptr<job::RunRecord> second = job::RunRecord::Begin(state);
    ASSERT_TRUE(second);
    EXPECT_NE(second->Path(), running->Path());

    running.reset();
    second.reset();
    EXPECT_TRUE(Exists(part.path));  // an instance ending in order removed its own
    EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(state)));
}

// The reserved output is named in the record from the moment it is made until its job lets it
// go: a window killed while the input is still being listed leaves it empty, and the next start
// removes it.
TEST(RunRecord, TheReservedOutputIsRecordedWhileItsJobHoldsIt) {
    TempFolder folder;
    job::BeginRunRecord(folder.Folder() + "state");
    ASSERT_NE(job::ProcessRecord(), nullptr);
    job::ConversionRequest request;
    request.input = folder.Touch("in.avi", 10);
    request.output_folder = folder.Folder();
    request.format_index = 0;
    {
        const job::ChosenName name = job::ChooseOutputName(request);
        ASSERT_TRUE(name.file);
        const std::vector<RecordedFile> files = job::ProcessRecord()->Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].kind, MadeKind::Output);
        EXPECT_EQ(files[0].path, name.output);
        EXPECT_EQ(files[0].made, job::EntryStampOf(name.output));
        EXPECT_EQ(job::ReadRecordText(Read(job::ProcessRecord()->Path())), files);
    }
    EXPECT_TRUE(job::ProcessRecord()->Files().empty());
    job::EndRunRecord();
    EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(folder.Folder() + "state")));
}

// The next start may be in another working folder: a relative path is kept whole.
TEST(RunRecord, APathIsKeptWhole) {
    TempFolder folder;
    std::unique_ptr<job::RunRecord> record = job::RunRecord::Begin(folder.Folder() + "state");
    ASSERT_TRUE(record);
    record->Add({{MadeKind::Part, "out/.quarvel-parts-1.txt", std::nullopt}});
    const std::u8string whole =
        std::filesystem::absolute(std::filesystem::path("out/.quarvel-parts-1.txt")).u8string();
    ASSERT_EQ(record->Files().size(), 1u);
    EXPECT_EQ(record->Files()[0].path, std::string(whole.begin(), whole.end()));
}

#ifndef _WIN32
// A record somebody else could have written names files that are not the run's to remove.
TEST(RunRecord, ARecordOthersCanWriteIsNotTrusted) {
    TempFolder folder;
    const std::string state = folder.MakeFolder("state");
    const RecordedFile part = Make(folder.Folder() + ".quarvel-parts-1-1.avi", MadeKind::Part);
    const std::string record = state + "/run-00000000000000aa.record";
    std::ofstream(record) << job::RecordText({part});
    std::filesystem::permissions(record, std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(job::RemoveWhatEndedRunsLeft(state).empty());
    EXPECT_TRUE(Exists(part.path));
    EXPECT_TRUE(Exists(record));
}
#endif

// At the start a record with work whose window is gone is offered, once, and one that is not
// whole or of another version is refused in words and left as it is; one without work, or of a
// window still running, is never offered.
TEST(RunRecord, OnlyAWholeJournalOfAGoneWindowIsOffered) {
    TempFolder folder;
    const std::string state = folder.MakeFolder("state");
    job::Journal work;
    work.request = job::JournalRequest{job::Direction::XvidToVideo, 3, ""};
    work.files = {{folder.Folder() + "a.avi"}};
    const std::string whole = job::RecordText({}, work);
    const char sep = folder.Folder().back();
    const std::string cut = state + sep + "run-00000000000000a1.record";
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::string later = whole;
    later.replace(later.find(R"("version":2)"), 11, R"("version":3)");
    const std::string newer = state + sep + "run-00000000000000a2.record";
    std::ofstream(newer, std::ios::binary) << later;
    std::ofstream(state + "/run-00000000000000a3.record", std::ios::binary)
        << job::RecordText({});  // no work
    std::unique_ptr<job::RunRecord> running = job::RunRecord::Begin(state);
    ASSERT_TRUE(running);
    running->Note(work);

    std::vector<std::string> refused;
    EXPECT_EQ(job::TakeInterruptedRun(state, &refused), nullptr);
    EXPECT_EQ(refused, (std::vector<std::string>{cut + ": " + job::kRecordDamagedMessage,
                                                 newer + ": " + job::kRecordVersionMessage}));
    EXPECT_TRUE(Exists(cut));
    EXPECT_TRUE(Exists(newer));

    const std::string path = running->Path();
    running->Leave();
    running.reset();  // the window is gone, its record left
    std::unique_ptr<job::InterruptedRun> offered = job::TakeInterruptedRun(state);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->record_path, path);
    EXPECT_EQ(offered->record.journal, work);
    EXPECT_EQ(job::TakeInterruptedRun(state), nullptr);  // its lock is held
    job::RemoveInterrupted(*offered);
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(job::TakeInterruptedRun(state), nullptr);
}

}  // namespace
