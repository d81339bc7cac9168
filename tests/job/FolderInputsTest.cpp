#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <stdio.h>
#endif

#include "TempFolder.h"
#include "Unprivileged.h"
#include "output/OutputNaming.h"
#include "run/FolderInputs.h"

using job::Direction;

namespace {

constexpr char kSep = static_cast<char>(std::filesystem::path::preferred_separator);

// "A/B/x.avi" in the platform's own separators.
std::string Native(std::string path) {
    for (char& c : path) {
        if (c == '/') {
            c = kSep;
        }
    }
    return path;
}

// The files taken, below the folder, with '/' between names.
std::vector<std::string> Relative(const job::FolderTake& take, const std::string& root) {
    std::vector<std::string> names;
    for (const job::FolderFile& file : take.files) {
        EXPECT_EQ(file.path.rfind(root, 0), 0u) << file.path;
        std::string name = file.path.substr(root.size());
        // Its subfolder is the folder part of what is below the root.
        const std::size_t last = name.find_last_of(kSep);
        EXPECT_EQ(file.subfolder, last == std::string::npos ? "" : name.substr(0, last)) << name;
        for (char& c : name) {
            if (c == kSep) {
                c = '/';
            }
        }
        names.push_back(name);
    }
    return names;
}

struct TreeRow {
    const char* name;
    Direction direction;
    std::vector<std::string> files;  // made empty, their folders with them; '/' between names
    std::vector<std::string> taken;  // in the order expected
    std::size_t other_kinds;
};

TEST(FolderInputs, TakesTheTreeInTheOrderAPersonReadsIt) {
    const auto ToVideo = Direction::XvidToVideo;
    const auto ToXvid = Direction::VideoToXvid;
    const TreeRow rows[] = {
        {"numbers by their value, case as the dialogs sort",
         ToVideo,
         {"ep10.avi", "ep2.avi", "Ep3.AVI", "ep1.avi", "ep02b.avi"},
         {"ep1.avi", "ep2.avi", "ep02b.avi", "Ep3.AVI", "ep10.avi"},
         0},
        {"subfolders to any depth, a folder's files together",
         ToVideo,
         {"Season 10/ep1.avi", "Season 2/ep10.avi", "Season 2/ep9.avi", "b.avi", "A/B/C/x.avi",
          "a.avi"},
         {"A/B/C/x.avi", "a.avi", "b.avi", "Season 2/ep9.avi", "Season 2/ep10.avi",
          "Season 10/ep1.avi"},
         0},
        {"hidden files and folders, the runs' own parts among them, are not counted",
         ToVideo,
         {".hidden.avi", ".cache/a.avi", "in/.quarvel-parts-1/part-0.avi", "in/x.avi"},
         {"in/x.avi"},
         0},
        {"files the filter does not take are counted, at any depth",
         ToVideo,
         {"notes.txt", "cover.jpg", "A/readme", "A/film.mp4", "A/film.avi", "b.avi.part"},
         {"A/film.avi"},
         5},
        {"video to xvid takes every kind its dialog shows first",
         ToXvid,
         {"a.avi", "b.MP4", "c.mov", "d.wmv", "e.rm", "f.mkv", "g.txt"},
         {"a.avi", "b.MP4", "c.mov", "d.wmv", "e.rm"},
         2},
        {"empty folders and a folder with nothing taken", ToVideo, {"A/x.txt"}, {}, 1},
    };
    for (const TreeRow& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder tree;
        for (const std::string& file : row.files) {
            const std::string path = Native(file);
            const std::size_t last = path.find_last_of(kSep);
            if (last != std::string::npos) {
                tree.MakeFolder(path.substr(0, last));
            }
            tree.Touch(path);
        }
        tree.MakeFolder("Empty");
        const job::FolderTake take = job::TakeFolder(tree.Folder(), row.direction);
        EXPECT_EQ(Relative(take, tree.Folder()), row.taken);
        EXPECT_EQ(take.other_kinds, row.other_kinds);
        EXPECT_EQ(take.unreadable, 0u);
        EXPECT_FALSE(take.stopped);
    }
}

TEST(FolderInputs, NaturalOrderIsAStrictOrder) {
    const std::pair<const char*, const char*> before[] = {
        {"ep2", "ep10"},
        {"ep9.avi", "ep10.avi"},
        {"a", "B"},
        {"B", "c"},
        {"Ep3", "ep10"},
        {"file", "file1"},
        {"x1y2", "x1y10"},
        {"007", "8"},
        {"ep02", "ep2"},
        {"A", "a"},
        {"a 2", "a 10"},
        {"z", "\xC3\xA9"},
        {"99999999999999999999", "100000000000000000000"},
    };
    for (const auto& [a, b] : before) {
        EXPECT_TRUE(job::NaturalLess(a, b)) << a << " before " << b;
        EXPECT_FALSE(job::NaturalLess(b, a)) << b << " not before " << a;
        EXPECT_FALSE(job::NaturalLess(a, a)) << a;
    }
    // Name by name: a folder's files stay together, whatever follows in the names.
    EXPECT_TRUE(job::NaturalPathLess("a/z", "a b/a", job::PathStyle::Posix));
    EXPECT_TRUE(job::NaturalPathLess("ep2/x", "ep10", job::PathStyle::Posix));
    EXPECT_TRUE(job::NaturalPathLess("A\\ep2", "A/ep10", job::PathStyle::Windows));
}

#ifndef _WIN32
// Links to folders are never followed (a loop among them), a link to a file is that file, and
// a link that leads nowhere is nothing.
TEST(FolderInputs, LinksToFoldersAreNotFollowed) {
    TempFolder tree;
    TempFolder outside;
    outside.Touch("elsewhere.avi");
    tree.MakeFolder("A");
    tree.Touch("A/a.avi");
    tree.Touch("b.avi");
    namespace fs = std::filesystem;
    fs::create_directory_symlink(tree.Folder(), tree.Folder() + "A/loop");
    fs::create_directory_symlink(outside.Folder(), tree.Folder() + "outside");
    fs::create_symlink(outside.Folder() + "elsewhere.avi", tree.Folder() + "linked.avi");
    fs::create_symlink(tree.Folder() + "gone.avi", tree.Folder() + "dangling.avi");
    const job::FolderTake take = job::TakeFolder(tree.Folder(), Direction::XvidToVideo);
    EXPECT_EQ(Relative(take, tree.Folder()),
              (std::vector<std::string>{"A/a.avi", "b.avi", "linked.avi"}));
    EXPECT_EQ(take.other_kinds, 0u);
    EXPECT_EQ(take.unreadable, 0u);
}

// A name that is not UTF-8 would be read as another file's: it is counted, not taken.
TEST(FolderInputs, NamesThatAreNotTextAreCounted) {
    TempFolder tree;
    tree.Touch("a.avi");
    tree.Touch("b\xFF.avi");
    tree.Touch("b\xEF\xBF\xBD.avi");  // the name the other one would be read as
    const job::FolderTake take = job::TakeFolder(tree.Folder(), Direction::XvidToVideo);
    EXPECT_EQ(Relative(take, tree.Folder()),
              (std::vector<std::string>{"a.avi", "b\xEF\xBF\xBD.avi"}));
    EXPECT_EQ(take.not_text, 1u);
    EXPECT_EQ(job::NotTakenLine(take),
              "Not taken from " + tree.Folder() + ": 1 name that is not valid text");
}

// A folder that cannot be read is counted, and the rest of the tree is still taken.
TEST(FolderInputs, UnreadableFoldersAreCounted) {
    TempFolder tree;
    tree.Touch("a.avi");
    tree.Touch("notes.txt");
    const std::string locked = tree.MakeFolder("Locked");
    tree.Touch("Locked/hidden-from-us.avi");
    const int result = AsUnprivileged(locked, 0000, [&] {
        const job::FolderTake take = job::TakeFolder(tree.Folder(), Direction::XvidToVideo);
        const bool right =
            take.files.size() == 1 && take.files[0].path == tree.Folder() + "a.avi" &&
            take.unreadable == 1 && take.other_kinds == 1 &&
            job::NotTakenLine(take) ==
                "Not taken from " + tree.Folder() + ": 1 file of another kind, 1 unreadable folder";
        return right ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    // The folder taken itself, when it cannot be read.
    const job::FolderTake gone = job::TakeFolder(tree.Folder() + "none", Direction::XvidToVideo);
    EXPECT_TRUE(gone.files.empty());
    EXPECT_EQ(gone.unreadable, 1u);
}
#endif

TEST(FolderInputs, AHundredNestedFolders) {
    TempFolder tree;
    std::string deep;
#ifdef _WIN32
    constexpr int kDepth = 80;  // a path stays within Windows' 260 characters
#else
    constexpr int kDepth = 100;
#endif
    for (int i = 0; i < kDepth; ++i) {
        deep += (i ? std::string(1, kSep) : std::string()) + "d";
    }
    tree.MakeFolder(deep);
    tree.Touch(deep + kSep + "x.avi");
    const job::FolderTake take = job::TakeFolder(tree.Folder(), Direction::XvidToVideo);
    ASSERT_EQ(take.files.size(), 1u);
    EXPECT_EQ(take.files[0].subfolder, deep);
}

TEST(FolderInputs, AStopEndsTheWalk) {
    TempFolder tree;
    tree.Touch("a.avi");
    const std::atomic<bool> stop{true};
    const job::FolderTake take = job::TakeFolder(tree.Folder(), Direction::XvidToVideo, &stop);
    EXPECT_TRUE(take.stopped);
    EXPECT_TRUE(take.files.empty());
}

TEST(FolderInputs, TheLogLineNamesWhatWasCounted) {
    struct Row {
        std::size_t other_kinds;
        std::size_t unreadable;
        const char* line;
    };
    const Row rows[] = {
        {14, 1, "Not taken from /in: 14 files of other kinds, 1 unreadable folder"},
        {1, 0, "Not taken from /in: 1 file of another kind"},
        {0, 2, "Not taken from /in: 2 unreadable folders"},
        {0, 0, ""},
    };
    job::FolderTake names;
    names.folder = "/in";
    names.other_kinds = 2;
    names.not_text = 3;
    EXPECT_EQ(job::NotTakenLine(names),
              "Not taken from /in: 2 files of other kinds, 3 names that are not valid text");
    for (const Row& row : rows) {
        job::FolderTake take;
        take.folder = "/in";
        take.other_kinds = row.other_kinds;
        take.unreadable = row.unreadable;
        EXPECT_EQ(job::NotTakenLine(take), row.line);
    }
}

// Outputs go into the same subfolders below the output folder; two trees that meet share
// them and get numbered names; a file or link where a folder is needed refuses that file only.
TEST(FolderInputs, TheSameTreeOut) {
    TempFolder out;
    out.MakeFolder("Made");
    out.Touch("File");
    out.MakeFolder("Deep");
    out.Touch(Native("Deep/File"));
    struct Row {
        const char* name;
        const char* subfolder;
        const char* folder;  // below out, made; empty when refused
        const char* in_the_way;
    };
    const Row rows[] = {
        {"folders made as needed", "A/B", "A/B/", ""},
        {"a folder there already is used", "Made", "Made/", ""},
        {"the top", "", "", ""},
        {"a file where a folder is needed", "File/B", nullptr, "File"},
        {"deeper down", "Deep/File", nullptr, "Deep/File"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const job::MirroredFolder made =
            job::MakeMirroredFolder(out.Folder(), Native(row.subfolder));
        if (row.folder) {
            EXPECT_FALSE(made.refused);
            EXPECT_EQ(made.folder, out.Folder() + Native(row.folder));
            EXPECT_TRUE(std::filesystem::is_directory(job::PathFromUtf8(made.folder)));
        } else {
            EXPECT_TRUE(made.refused);
            EXPECT_TRUE(made.in_the_way);
            EXPECT_EQ(job::MirroredFolderRefusal(made),
                      "Cannot make the output folder " + out.Folder() + Native(row.in_the_way) +
                          ": a file or link of that name is in the way.");
        }
    }
    EXPECT_FALSE(job::EntryExists(out.Folder() + Native("File/B")));
    // Never above or beside the output folder, whatever the subfolder says.
    std::string own = out.Folder();
    own.pop_back();
    const std::string beside = own + "-escape";  // what "../<its name>-escape" leads to
    const std::string up = "../" + beside.substr(job::FolderPart(beside).size());
    for (const std::string& subfolder :
         {up, "A/../" + up, std::string("A/./B"), std::string("A//B"), beside, std::string("..")}) {
        const job::MirroredFolder made = job::MakeMirroredFolder(out.Folder(), Native(subfolder));
        EXPECT_TRUE(made.refused) << subfolder;
        EXPECT_FALSE(made.in_the_way) << subfolder;
        EXPECT_TRUE(job::MirroredFolderRefusal(made).ends_with(
            ": it would not be below the output folder."))
            << subfolder;
    }
    EXPECT_FALSE(job::EntryExists(beside));
#ifndef _WIN32
    TempFolder elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.Folder(), out.Folder() + "Link");
    const job::MirroredFolder linked = job::MakeMirroredFolder(out.Folder(), "Link/A");
    EXPECT_TRUE(linked.refused);
    EXPECT_FALSE(job::EntryExists(elsewhere.Folder() + "A"));
#endif
    // Two trees that meet: the second's name is numbered.
    job::NamingRequest naming;
    naming.format_index = 3;
    naming.input_path = "/in1/A/B/x.avi";
    naming.output_folder = job::MakeMirroredFolder(out.Folder(), Native("A/B")).folder;
    const job::NamingResult first = job::ReserveOutputPath(naming);
    naming.input_path = "/in2/A/B/x.avi";
    naming.output_folder = job::MakeMirroredFolder(out.Folder(), Native("A/B")).folder;
    const job::NamingResult second = job::ReserveOutputPath(naming);
    EXPECT_EQ(first.path, out.Folder() + Native("A/B/x.mp4"));
    EXPECT_EQ(second.path, out.Folder() + Native("A/B/x-(1).mp4"));
}

#ifndef _WIN32
// Another user who can write where a folder lies exchanges it with a link to a folder of
// their own, again and again (atomically, as renameat2 lets anybody do), until told to stop.
class Swapper {
  public:
    Swapper(const std::string& folder, const std::string& name, const std::string& target)
        : at_(folder + name), beside_(folder + ".swap") {
        std::filesystem::create_directory_symlink(target, beside_);
        thread_ = std::thread([this] {
            while (!stop_.load()) {
                if (::renameat2(AT_FDCWD, at_.c_str(), AT_FDCWD, beside_.c_str(),
                                RENAME_EXCHANGE) != 0) {
                    failed_ = true;
                    return;
                }
                swaps_.fetch_add(1);
            }
        });
        // Swapping has begun before anything is looked at.
        while (swaps_.load() < 2 && !failed_.load()) {
            std::this_thread::yield();
        }
    }
    ~Swapper() { Stop(); }
    // Stops with the real folder back at its name.
    void Stop() {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
            if (std::filesystem::is_symlink(at_)) {
                ::renameat2(AT_FDCWD, at_.c_str(), AT_FDCWD, beside_.c_str(), RENAME_EXCHANGE);
            }
        }
    }
    bool Failed() const { return failed_.load(); }
    int Swaps() const { return swaps_.load(); }

  private:
    std::string at_;
    std::string beside_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> failed_{false};
    std::atomic<int> swaps_{0};
    std::thread thread_;
};

// Swapped between the check and the creation, a subfolder leads nowhere out of the output
// folder: every output is created in the very folder that was made there, or refused.
TEST(FolderInputs, AnOutputSubfolderSwappedForALinkIsNeverWrittenThrough) {
    TempFolder out;
    TempFolder victim;
    out.MakeFolder("A");
    const std::string real = out.Folder() + "A";
    const auto real_stamp = job::FolderStampOf(real);
    ASSERT_TRUE(real_stamp);

    // Once, between the two steps, without a race.
    {
        const job::MirroredFolder made = job::MakeMirroredFolder(out.Folder(), "A");
        ASSERT_FALSE(made.refused);
        std::filesystem::rename(real, out.Folder() + "moved");
        std::filesystem::create_directory_symlink(victim.Folder(), real);
        job::NamingRequest naming;
        naming.format_index = 3;
        naming.input_path = "/in/A/once.avi";
        naming.output_folder = made.folder;
        naming.held_folder = made.held;
        const job::NamingResult named = job::ReserveOutputPath(naming);
        ASSERT_EQ(named.outcome, job::NamingOutcome::Found);
        EXPECT_TRUE(job::IsOwnRegularFile(out.Folder() + "moved/once.mp4"));
        EXPECT_TRUE(std::filesystem::is_empty(victim.Folder()));
        std::filesystem::remove(real);
        std::filesystem::rename(out.Folder() + "moved", real);
    }

    Swapper swapper(out.Folder(), "A", victim.Folder());
    ASSERT_FALSE(swapper.Failed());
    // Until 300 outputs are made: a file refused (the link was there when looked at) is tried
    // again once the swapper has had its turn, within a bound.
    constexpr int kFiles = 300;
    constexpr int kAttempts = 100000;
    int created = 0;
    for (int attempt = 0; created < kFiles && attempt < kAttempts; ++attempt) {
        const job::MirroredFolder made = job::MakeMirroredFolder(out.Folder(), "A");
        if (made.refused) {
            EXPECT_TRUE(made.in_the_way);
            std::this_thread::yield();
            continue;
        }
        job::NamingRequest naming;
        naming.format_index = 3;
        naming.input_path = "/in/A/c" + std::to_string(created) + ".avi";
        naming.output_folder = made.folder;
        naming.held_folder = made.held;
        const job::NamingResult named = job::ReserveOutputPath(naming);
        ASSERT_EQ(named.outcome, job::NamingOutcome::Found);
        ASSERT_TRUE(named.reserved);
        ++created;
    }
    swapper.Stop();
    ASSERT_FALSE(swapper.Failed());
    EXPECT_GT(swapper.Swaps(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(victim.Folder()));
    // The real folder is back at its name, holding every output and the first one.
    const auto stamp_now = job::FolderStampOf(real);
    ASSERT_TRUE(stamp_now);
    EXPECT_EQ(stamp_now->device, real_stamp->device);
    EXPECT_EQ(stamp_now->index, real_stamp->index);
    EXPECT_EQ(created, kFiles);
    ++created;  // once.mp4
    EXPECT_EQ(std::size_t(created),
              std::size_t(std::distance(std::filesystem::directory_iterator(real),
                                        std::filesystem::directory_iterator())));
}

// A subfolder swapped for a link while the tree is read is not followed out of the tree.
TEST(FolderInputs, ASubfolderSwappedForALinkWhileReadIsNotFollowed) {
    TempFolder tree;
    TempFolder outside;
    outside.Touch("SECRET.avi");
    tree.MakeFolder("S");
    tree.Touch("S/s.avi");
    tree.Touch("top.avi");
    Swapper swapper(tree.Folder(), "S", outside.Folder());
    ASSERT_FALSE(swapper.Failed());
    constexpr int kReads = 200;
    for (int i = 0; i < kReads; ++i) {
        const job::FolderTake take = job::TakeFolder(tree.Folder(), Direction::XvidToVideo);
        const std::vector<std::string> taken = Relative(take, tree.Folder());
        EXPECT_EQ(std::count(taken.begin(), taken.end(), "S/SECRET.avi"), 0) << "read " << i;
        EXPECT_EQ(std::count(taken.begin(), taken.end(), "top.avi"), 1);
        EXPECT_LE(taken.size(), 2u);
        EXPECT_EQ(take.other_kinds, 0u);
    }
    swapper.Stop();
    ASSERT_FALSE(swapper.Failed());
    EXPECT_EQ(Relative(job::TakeFolder(tree.Folder(), Direction::XvidToVideo), tree.Folder()),
              (std::vector<std::string>{"S/s.avi", "top.avi"}));
}
#endif

}  // namespace
