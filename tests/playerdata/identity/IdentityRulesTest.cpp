/*
 * Checks the rules for identity numbers, ages, user ids and forbidden words with fixed inputs. The
 * first three need no running game; the word filter does, since it reads its list from a file and
 * keeps it until it is loaded again.
 */
#include "framework/loading/File.h"
#include "playerdata/identity/ForbidWordLibrary.h"
#include "playerdata/identity/IdentityDataManager.h"
#include "playerdata/identity/IdentityLocalVerify.h"
#include "support/GameTest.h"

// No place has the region code 910000, so the numbers here are nobody's.
namespace twinpath {
namespace {

TEST(IdentityRulesTest, ANumberNeedsItsFormItsRegionAndItsCheckCharacter) {
  using enum IdentityLocalVerify::Result;
  // A valid number has six digits of region, eight of birth date, three of serial and a check
  // character. For the first one the weighted sum is 187, a multiple of 11, which calls for a 1. A
  // lower-case x, a month 13 or a trailing line break spoils the form.
  for (const auto& [code, result] : std::map<std::string, IdentityLocalVerify::Result>{
           {"910000201409020011", Valid},
           {"91000019900517003X", Valid},
           {"91000019900517003x", Malformed},
           {"", Malformed},
           {"910000201413020011", Malformed},
           {"910000201409020011\n", Malformed},
           {"9100009005170031", WrongLength},
           {"910000201409020012", Mismatch},
           {"990000199005170018", Mismatch},
       }) {
    EXPECT_EQ(IdentityLocalVerify::Verify(code), result) << code;
  }
}

TEST(IdentityRulesTest, AdulthoodBeginsOnTheEighteenthBirthday) {
  for (const auto& [birth, isAdult] : std::map<std::string, bool>{
           {"20071231", true},
           {"20080320", true},
           {"20080415", true},
           {"20080416", false},
           {"20080501", false},
           {"20090101", false},
           {"19900231", false},
           {"", false},
       }) {
    // The day is fixed at 15 April 2026: someone born on 15 April 2008 is 18 that day, one born on
    // the 16th is not. A date that does not exist counts as not adult.
    EXPECT_EQ(IdentityDataManager::checkAdult("910000" + birth + "0011", DateTime(2026, 4, 15)), isAdult)
        << birth;
  }
}

TEST(IdentityRulesTest, TheUserIdTakesADeviceIdOfAnyLength) {
  // The first eight bytes make the number, lowest byte first, so the 9 is dropped.
  EXPECT_EQ(IdentityDataManager::getUserId("123456789"), 0x3837363534333231);
  // The byte FF must be taken as unsigned, or its sign would fill the higher bytes.
  EXPECT_EQ(IdentityDataManager::getUserId("1\xFF"), 0xFF31);
  EXPECT_EQ(IdentityDataManager::getUserId(""), 0);
}

using WordFilterTest = EngineTest;

TEST_F(WordFilterTest, FindsTheLongestWordsOfTheLatestList) {
  ForbidWordLibrary& filter = ForbidWordLibrary::I();
  filter.InitWordLibrary("ForbidWords/default");
  // The result is true for text without a forbidden word, so false means that one was found.
  EXPECT_FALSE(filter.IsForbidden("林管理员"));

  // Spaces, empty entries and line ends around the words must be dropped, and loading again
  // replaces the former list.
  Util::File::WriteFile("ForbidWords/default", "ab , abcd,,\r\n 萝卜\n");
  filter.InitWordLibrary("ForbidWords/default");
  // Returns the length of the longest word that starts at the index: abcd fails at the x, so ab
  // counts with 2.
  EXPECT_EQ(filter.SearchFW(U"abcx", 0), 2);
  EXPECT_EQ(filter.SearchFW(U"xab", 0), 0);
  EXPECT_THAT(filter.GetAllForbiddenWords("xabcd白萝卜abc"), testing::ElementsAre("abcd", "萝卜", "ab"));
  for (const char* clean : {"", "AB", "a b", "林管理员"}) EXPECT_TRUE(filter.IsForbidden(clean)) << clean;
  // Full-width characters become their plain forms and letters lower case; other characters stay.
  EXPECT_EQ(ForbidWordLibrary::ToDBC("Ａb　Ｚ！～字"), "ab z!~字");
}

}  // namespace
}  // namespace twinpath
