/*
 * Checks that callers who pass the same path list share one archive set, and that stored records
 * stay readable until their stamp changes or the library is detached. Guards open onto shared
 * records, so what one guard stores a later one can read.
 */
#include "core/model/database/model_cache.h"

#include "core/printer/library_entry.h"
#include "support/test_models.h"

namespace {

TEST(ArchiveCache, SharesASetByItsExactPathList) {
    const TempDirectory directory;
    const OString paths = directory.PathOf("missing.ddz") + ';' + directory.Write("a.ddz", BuildArchive({{"x", "1"}}));
    ZipArchive& archive = ArchiveCache::Open(paths);
    EXPECT_EQ(ToText(archive.GetEntryData("x")), "1");
    EXPECT_EQ(&ArchiveCache::Open(paths), &archive);
    EXPECT_NE(&ArchiveCache::Open(OString(paths).MakeUpper()), &archive);
}

TEST(ModelObjectCache, KeepsRecordsUntilTheStampChanges) {
    ModelObjectCacheGuard guard;
    u32 record = 0;
    u16 shorter = 0;
    EXPECT_FALSE(guard.Read("first", AsMutableBytes(record)));
    guard.Store("first", AsBytes(u32{42}));
    guard.Store("second", ToBytes("abc"));

    guard.SetStamp(guard.GetStamp());
    EXPECT_TRUE(guard.Read("first", AsMutableBytes(record)));
    EXPECT_EQ(record, 42);
    // The two-byte buffer does not match the four-byte record, so the read is refused although the
    // name is known.
    EXPECT_FALSE(guard.Read("first", AsMutableBytes(shorter)));
    EXPECT_EQ(guard.GetSize("second"), 3);

    guard.SetStamp(guard.GetStamp() + 1);
    EXPECT_FALSE(guard.Read("first", AsMutableBytes(record)));
    EXPECT_EQ(guard.GetSize("second"), 0);
}

TEST(ModelObjectCache, LivesFromAttachToDetach) {
    // The guard is a temporary that ends with this statement, so the size asked for below comes
    // from storage that outlives it.
    ModelObjectCacheGuard().Store("record", ToBytes("abc"));
    AttachLibrary(GetModuleInstance());
    EXPECT_EQ(ModelObjectCacheGuard().GetSize("record"), 3);

    DetachLibrary();
    DetachLibrary();
    AttachLibrary(GetModuleInstance());
    EXPECT_EQ(ModelObjectCacheGuard().GetSize("record"), 0);
}

}  // namespace
