// The three built-in tables held against each other and against the figures
// they were written down with: the letter table decides which syllable
// stands on which grid button, the pages which character stands on which
// character button, and the hover codes must answer for every one of those
// characters at its own position, in the order the pages are searched.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hover/hover_code_entry.h"
#include "pages/syllable_page.h"
#include "shell/letter_table.h"

namespace wubi::testing {
namespace {

std::u16string S(std::u16string_view v) { return std::u16string(v); }

// Every page in letter-table order: letters alphabetically, and within a
// letter its syllables in grid order. This is the order in which each
// position's hover list has to name the pages' characters.
std::vector<const SyllablePage*> PagesInLetterOrder() {
  std::vector<const SyllablePage*> out;
  for (const LetterRow& row : LetterTable) {
    for (std::size_t i = 0; i < row.syllables.size(); ++i) {
      const int grid = static_cast<int>(i) + 2;
      const SyllablePage* found = nullptr;
      for (const SyllablePage& page : SyllablePagesAt(grid)) {
        if (page.syllable == row.syllables[i]) {
          found = &page;
          break;
        }
      }
      if (found != nullptr) out.push_back(found);
    }
  }
  return out;
}

const SyllablePage* FindPage(std::u16string_view syllable) {
  for (int grid = kFirstGridPosition; grid <= kLastGridPosition; ++grid) {
    for (const SyllablePage& page : SyllablePagesAt(grid)) {
      if (page.syllable == syllable) return &page;
    }
  }
  return nullptr;
}

// What hover lookup does with a caption: the first equal entry's code.
std::u16string CodeAt(int position, std::u16string_view caption) {
  for (const HoverCodeEntry& e : HoverCodesAt(position)) {
    if (e.character == caption) return S(e.code);
  }
  return u"<none>";
}

// ---------------------------------------------------------------------------
// Letter table

TEST(LetterTableData, HasTheTwentyThreeLettersInOrderWithTheirSyllableCounts) {
  const std::vector<std::pair<std::u16string, std::size_t>> expected = {
      {u"A", 5},  {u"B", 16}, {u"C", 34}, {u"D", 21}, {u"E", 4},  {u"F", 9},
      {u"G", 19}, {u"H", 19}, {u"J", 14}, {u"K", 18}, {u"L", 25}, {u"M", 20},
      {u"N", 25}, {u"O", 2},  {u"P", 17}, {u"Q", 14}, {u"R", 14}, {u"S", 34},
      {u"T", 19}, {u"W", 9},  {u"X", 14}, {u"Y", 15}, {u"Z", 36}};
  std::vector<std::pair<std::u16string, std::size_t>> actual;
  std::size_t total = 0;
  for (const LetterRow& row : LetterTable) {
    actual.emplace_back(S(row.letter), row.syllables.size());
    total += row.syllables.size();
  }
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(total, 403u);
}

TEST(LetterTableData, SyllablesAreDistinctLowercaseAndBeginWithTheirLetter) {
  std::set<std::u16string> seen;
  for (const LetterRow& row : LetterTable) {
    ASSERT_EQ(row.letter.size(), 1u);
    const char16_t initial = row.letter[0] - u'A' + u'a';
    for (std::u16string_view syllable : row.syllables) {
      SCOPED_TRACE(std::string(syllable.begin(), syllable.end()));
      ASSERT_FALSE(syllable.empty());
      EXPECT_LE(syllable.size(), 6u);
      EXPECT_EQ(syllable[0], initial);
      for (char16_t c : syllable) EXPECT_TRUE(c >= u'a' && c <= u'z');
      EXPECT_TRUE(seen.insert(S(syllable)).second) << "syllable listed twice";
    }
  }
}

// A swapped pair inside a row would move two pages to each other's grid
// button, so the order is held down: alphabetical but for three spots where
// the table puts the "v" syllables first.
TEST(LetterTableData, RowsAreAlphabeticalExceptTheVSyllables) {
  std::vector<std::pair<std::u16string, std::u16string>> outOfOrder;
  for (const LetterRow& row : LetterTable) {
    for (std::size_t i = 1; i < row.syllables.size(); ++i) {
      if (row.syllables[i - 1] > row.syllables[i]) {
        outOfOrder.emplace_back(S(row.syllables[i - 1]), S(row.syllables[i]));
      }
    }
  }
  const std::vector<std::pair<std::u16string, std::u16string>> expected = {
      {u"lv", u"luan"}, {u"nv", u"nuan"}, {u"nve", u"nuo"}};
  EXPECT_EQ(outOfOrder, expected);
}

// ---------------------------------------------------------------------------
// Syllable pages

TEST(SyllablePageData, EachGridPositionHoldsExactlyTheSyllablesTheLetterTablePlaces) {
  EXPECT_TRUE(SyllablePagesAt(kFirstGridPosition - 1).empty());
  EXPECT_TRUE(SyllablePagesAt(kLastGridPosition + 1).empty());
  for (int grid = kFirstGridPosition; grid <= kLastGridPosition; ++grid) {
    SCOPED_TRACE("grid position " + std::to_string(grid));
    std::vector<std::u16string> expected;
    for (const LetterRow& row : LetterTable) {
      const std::size_t i = static_cast<std::size_t>(grid - 2);
      if (row.syllables.size() > i) expected.push_back(S(row.syllables[i]));
    }
    std::vector<std::u16string> actual;
    for (const SyllablePage& page : SyllablePagesAt(grid)) {
      actual.push_back(S(page.syllable));
      EXPECT_EQ(page.gridPosition, grid);
    }
    EXPECT_EQ(actual, expected);
  }
}

TEST(SyllablePageData, PagesAndCharacterPlacesPerGridPosition) {
  struct Case {
    int grid;
    std::size_t pages;
    std::size_t places;
  };
  const Case cases[] = {
      {2, 23, 456},  {3, 23, 345},  {4, 22, 468},  {5, 22, 316},  {6, 21, 421},  {7, 20, 444},
      {8, 20, 174},  {9, 20, 290},  {10, 20, 428}, {11, 18, 286}, {12, 18, 393}, {13, 18, 387},
      {14, 18, 272}, {15, 18, 179}, {16, 14, 281}, {17, 13, 207}, {18, 12, 283}, {19, 11, 197},
      {20, 10, 177}, {21, 7, 132},  {22, 6, 103},  {23, 5, 34},   {24, 5, 16},   {25, 5, 31},
      {26, 5, 58},   {27, 3, 25},   {28, 3, 54},   {29, 3, 48},   {30, 3, 55},   {31, 3, 43},
      {32, 3, 20},   {33, 3, 43},   {34, 3, 18},   {35, 3, 35},   {36, 1, 5},    {37, 1, 16},
  };
  std::size_t pages = 0, places = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("grid position " + std::to_string(c.grid));
    std::size_t here = 0;
    for (const SyllablePage& page : SyllablePagesAt(c.grid)) here += page.characters.size();
    EXPECT_EQ(SyllablePagesAt(c.grid).size(), c.pages);
    EXPECT_EQ(here, c.places);
    pages += SyllablePagesAt(c.grid).size();
    places += here;
  }
  EXPECT_EQ(pages, 403u);
  EXPECT_EQ(places, 6740u);
}

// Each character is one UTF-16 unit from the basic CJK block (where every
// GB2312 character lies), so a stray blank, letter or split surrogate pair
// shows up here; and no page is empty or longer than the 103 buttons.
TEST(SyllablePageData, EveryPageHasOneToOneHundredThreeChineseCharacters) {
  for (const SyllablePage* page : PagesInLetterOrder()) {
    SCOPED_TRACE(std::string(page->syllable.begin(), page->syllable.end()));
    EXPECT_GE(page->characters.size(), 1u);
    EXPECT_LE(page->characters.size(), 103u);
    for (char16_t c : page->characters) EXPECT_TRUE(c >= 0x4E00 && c <= 0x9FA5) << int(c);
  }
}

TEST(SyllablePageData, LongPagesHaveTheirLengthsAndEnds) {
  struct Case {
    std::u16string_view syllable;
    int grid;
    std::size_t count;
    std::u16string_view first, last;  // empty: not checked
  };
  const Case cases[] = {
      {u"yi", 7, 103, u"一", u"嗌"},    {u"ji", 2, 100, u"", u""},
      {u"yu", 13, 88, u"迂", u""},      {u"fu", 10, 81, u"黼", u""},
      {u"zhi", 19, 77, u"之", u"徵"},   {u"xi", 2, 75, u"西", u""},
      {u"shi", 18, 60, u"式", u"始"},   {u"ju", 12, 50, u"惧", u"句"},
      {u"zhu", 22, 47, u"", u""},       {u"shu", 20, 46, u"蔬", u"疋"},
      {u"xian", 4, 44, u"", u"跹"},     {u"lu", 21, 41, u"芦", u"鲈"},
      {u"zi", 30, 37, u"姿", u"赀"},    {u"yuan", 14, 34, u"冤", u""},
      {u"bo", 16, 33, u"", u""},        {u"zhen", 17, 32, u"", u""},
      {u"xun", 15, 29, u"", u"獯"},     {u"fei", 5, 29, u"", u"镄"},
      {u"bian", 11, 26, u"褊", u"窆"},  {u"luo", 26, 25, u"萝", u"雒"},
      {u"sui", 33, 18, u"虽", u"睢"},   {u"zuo", 37, 16, u"作", u"嘬"},
      {u"zhong", 20, 15, u"中", u"踵"}, {u"zhuang", 26, 10, u"", u"戆"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.syllable.begin(), c.syllable.end()));
    const SyllablePage* page = FindPage(c.syllable);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->gridPosition, c.grid);
    ASSERT_EQ(page->characters.size(), c.count);
    if (!c.first.empty()) {
      EXPECT_EQ(S(page->characters.substr(0, 1)), S(c.first));
    }
    if (!c.last.empty()) {
      EXPECT_EQ(S(page->characters.substr(c.count - 1)), S(c.last));
    }
  }
}

TEST(SyllablePageData, ShortPagesHoldExactlyTheirCharacters) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"a", u"啊阿呵吖锕腌嗄"}, {u"m", u"呒"},       {u"dia", u"嗲"},
      {u"lia", u"俩"},           {u"neng", u"能"},    {u"nin", u"您"},
      {u"nou", u"耨"},           {u"nuan", u"暖"},    {u"zhuai", u"拽"},
      {u"ri", u"日"},            {u"miu", u"谬缪"},   {u"ruan", u"软阮朊"},
      {u"lue", u"掠略锊"},       {u"pie", u"氕撇瞥苤"}, {u"suan", u"酸蒜算狻"},
      {u"nong", u"脓浓农弄侬哝"}, {u"zui", u"嘴醉最罪蕞咀"}, {u"zun", u"尊遵撙樽鳟"},
  };
  for (const auto& [syllable, characters] : cases) {
    const SyllablePage* page = FindPage(syllable);
    ASSERT_NE(page, nullptr) << std::string(syllable.begin(), syllable.end());
    EXPECT_EQ(S(page->characters), S(characters));
  }
}

TEST(SyllablePageData, TheLongestPageIsYiAndSeventeenPagesHaveOneCharacter) {
  std::vector<std::u16string> longest, single;
  for (const SyllablePage* page : PagesInLetterOrder()) {
    if (page->characters.size() == 103) longest.push_back(S(page->syllable));
    if (page->characters.size() == 1) single.push_back(S(page->syllable));
  }
  EXPECT_EQ(longest, std::vector<std::u16string>{u"yi"});
  const std::vector<std::u16string> expected = {
      u"dia", u"ei",   u"fo",  u"gei", u"lia", u"m",   u"me",  u"n",    u"neng",
      u"nin", u"nou",  u"nuan", u"ri", u"sen", u"seng", u"zei", u"zhuai"};
  EXPECT_EQ(single, expected);
}

// Only two pages repeat a character, and both repeats are meant: page fill
// writes the whole list.
TEST(SyllablePageData, OnlyXiAndHuHoldACharacterTwice) {
  std::map<std::u16string, std::vector<std::size_t>> repeats;  // "syllable:char" -> positions
  for (const SyllablePage* page : PagesInLetterOrder()) {
    const std::u16string_view chars = page->characters;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (chars.find(chars[i]) != i || chars.find(chars[i], i + 1) != std::u16string_view::npos) {
        repeats[S(page->syllable) + u":" + chars[i]].push_back(i + 1);
      }
    }
  }
  const std::map<std::u16string, std::vector<std::size_t>> expected = {
      {u"xi:晰", {7, 66}}, {u"hu:糊", {10, 33}}};
  EXPECT_EQ(repeats, expected);
}

// ---------------------------------------------------------------------------
// Hover codes

// Position K must name, entry by entry, the K-th character of every page
// that reaches K, in letter-table order. So every character a page places
// on button K has an entry there, and where one character stands K-th on
// two pages the earlier page's entry comes first.
TEST(HoverCodeData, EachPositionListsTheKthCharacterOfEveryPageThatReachesIt) {
  EXPECT_TRUE(HoverCodesAt(kFirstCharacterPosition - 1).empty());
  EXPECT_TRUE(HoverCodesAt(kLastCharacterPosition + 1).empty());
  const std::vector<const SyllablePage*> pages = PagesInLetterOrder();
  ASSERT_EQ(pages.size(), 403u);
  for (int k = kFirstCharacterPosition; k <= kLastCharacterPosition; ++k) {
    SCOPED_TRACE("position " + std::to_string(k));
    std::vector<std::u16string> expected;
    for (const SyllablePage* page : pages) {
      if (page->characters.size() >= static_cast<std::size_t>(k)) {
        expected.push_back(S(page->characters.substr(k - 1, 1)));
      }
    }
    std::vector<std::u16string> actual;
    for (const HoverCodeEntry& e : HoverCodesAt(k)) actual.push_back(S(e.character));
    EXPECT_EQ(actual, expected);
  }
}

TEST(HoverCodeData, EntriesPerPosition) {
  // Index K - 1.
  const std::size_t entries[] = {
      403, 386, 370, 354, 339, 325, 306, 289, 272, 259,  //  1-10
      243, 225, 212, 195, 187, 171, 156, 145, 133, 125,  // 11-20
      116, 104, 97,  90,  85,  71,  62,  56,  53,  51,   // 21-30
      48,  44,  42,  37,  33,  33,  33,  30,  30,  27,   // 31-40
      24,  21,  19,  18,  17,  17,  16,  15,  15,  15,   // 41-50
      14,  14,  13,  13,  12,  12,  12,  12,  12,  11,   // 51-60
      10,  10,  9,   9,   9,   9,   9,   9,   9,   8,    // 61-70
      8,   7,   7,   7,   7,   5,   5,   4,   4,   4,    // 71-80
      4,   3,   3,   3,   3,   3,   3,   3,   2,   2,    // 81-90
      2,   2,   2,   2,   2,   2,   2,   2,   2,   2,    // 91-100
      1,   1,   1};                                     // 101-103
  static_assert(std::size(entries) == std::size_t{kLastCharacterPosition});
  std::size_t total = 0;
  for (int k = kFirstCharacterPosition; k <= kLastCharacterPosition; ++k) {
    EXPECT_EQ(HoverCodesAt(k).size(), entries[k - 1]) << "position " << k;
    total += HoverCodesAt(k).size();
  }
  EXPECT_EQ(total, 6740u);
}

TEST(HoverCodeData, EveryCodeIsOneToFourLettersFromAToY) {
  for (int k = kFirstCharacterPosition; k <= kLastCharacterPosition; ++k) {
    for (const HoverCodeEntry& e : HoverCodesAt(k)) {
      EXPECT_GE(e.code.size(), 1u) << "position " << k;
      EXPECT_LE(e.code.size(), 4u) << "position " << k;
      for (char16_t c : e.code) EXPECT_TRUE(c >= u'A' && c <= u'Y') << "position " << k;
    }
  }
}

// How many codes of each length a position holds; a dropped or doubled
// letter in a code moves it to another column.
TEST(HoverCodeData, CodeLengthsPerPosition) {
  struct Case {
    int first, last;           // a position or a run of positions
    std::size_t byLength[4];   // codes of one, two, three and four letters
  };
  const Case cases[] = {
      {1, 1, {4, 12, 86, 301}},   {2, 2, {0, 2, 69, 315}},    {3, 3, {4, 10, 72, 284}},
      {4, 4, {0, 10, 63, 281}},   {5, 5, {2, 4, 51, 282}},    {6, 6, {1, 5, 43, 276}},
      {7, 7, {1, 3, 48, 254}},    {8, 8, {0, 1, 33, 255}},    {9, 9, {2, 1, 35, 234}},
      {10, 10, {0, 3, 31, 225}},  {11, 11, {3, 2, 35, 203}},  {12, 12, {1, 3, 30, 191}},
      {13, 13, {0, 1, 25, 186}},  {14, 14, {1, 0, 19, 175}},  {15, 15, {0, 2, 16, 169}},
      {16, 16, {0, 0, 10, 161}},  {17, 17, {0, 0, 13, 143}},  {18, 18, {0, 0, 19, 126}},
      {19, 19, {0, 0, 12, 121}},  {20, 20, {0, 0, 9, 116}},   {21, 21, {0, 0, 17, 99}},
      {22, 22, {0, 0, 11, 93}},   {23, 23, {0, 0, 11, 86}},   {24, 24, {0, 0, 14, 76}},
      {25, 25, {0, 0, 10, 75}},   {26, 26, {1, 0, 8, 62}},    {27, 27, {1, 0, 8, 53}},
      {28, 28, {0, 0, 6, 50}},    {29, 29, {0, 0, 9, 44}},    {30, 43, {0, 1, 49, 422}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("positions " + std::to_string(c.first) + "-" + std::to_string(c.last));
    std::size_t byLength[4] = {};
    for (int k = c.first; k <= c.last; ++k) {
      for (const HoverCodeEntry& e : HoverCodesAt(k)) {
        if (e.code.size() >= 1 && e.code.size() <= 4) ++byLength[e.code.size() - 1];
      }
    }
    for (int n = 0; n < 4; ++n) EXPECT_EQ(byLength[n], c.byLength[n]) << (n + 1) << "-letter codes";
  }

  // From position 44 on, 为 "O" is the only code shorter than three letters.
  std::vector<std::pair<int, std::u16string>> shortCodes;
  for (int k = 44; k <= kLastCharacterPosition; ++k) {
    for (const HoverCodeEntry& e : HoverCodesAt(k)) {
      if (e.code.size() < 3) shortCodes.emplace_back(k, S(e.character) + u" " + S(e.code));
    }
  }
  EXPECT_EQ(shortCodes, (std::vector<std::pair<int, std::u16string>>{{47, u"为 O"}}));
}

// Within one position a character stands once, but for 戆, the 10th
// character of both "gang" and "zhuang"; the "gang" entry comes first and
// answers for both pages.
TEST(HoverCodeData, OnlyOneCharacterIsListedTwiceWithinAPosition) {
  std::vector<std::pair<int, std::u16string>> twice;
  for (int k = kFirstCharacterPosition; k <= kLastCharacterPosition; ++k) {
    std::set<std::u16string_view> seen;
    for (const HoverCodeEntry& e : HoverCodesAt(k)) {
      if (!seen.insert(e.character).second) twice.emplace_back(k, S(e.character));
    }
  }
  EXPECT_EQ(twice, (std::vector<std::pair<int, std::u16string>>{{10, u"戆"}}));

  std::vector<std::u16string> codes;
  for (const HoverCodeEntry& e : HoverCodesAt(10)) {
    if (e.character == u"戆") codes.push_back(S(e.code));
  }
  EXPECT_EQ(codes, (std::vector<std::u16string>{u"UJTN", u"UJTN"}));
}

// A character that stands on several pages carries one code everywhere,
// except four that the table gives a different code at different
// positions. A slip in a code of a repeated character shows up here.
TEST(HoverCodeData, OnlyFourCharactersCarryDifferentCodesAtDifferentPositions) {
  std::map<std::u16string, std::set<std::u16string>> codes;
  for (int k = kFirstCharacterPosition; k <= kLastCharacterPosition; ++k) {
    for (const HoverCodeEntry& e : HoverCodesAt(k)) codes[S(e.character)].insert(S(e.code));
  }
  std::map<std::u16string, std::set<std::u16string>> differing;
  for (const auto& [character, set] : codes) {
    if (set.size() > 1) differing[character] = set;
  }
  const std::map<std::u16string, std::set<std::u16string>> expected = {
      {u"怂", {u"WWN", u"WWNU"}},
      {u"还", {u"GIP", u"GIPI"}},
      {u"长", {u"TA", u"TAY"}},
      {u"伽", {u"WLK", u"WLKG"}},
  };
  EXPECT_EQ(differing, expected);
}

// Looked up the way the mouse-move procedures do it: the first entry of the
// hovered button's own position whose character equals the caption.
TEST(HoverCodeData, TheFirstEqualEntryOfTheButtonsOwnPositionAnswers) {
  struct Case {
    int position;
    std::u16string_view caption;
    std::u16string_view code;
  };
  const Case cases[] = {
      // Same character, different code by position.
      {3, u"怂", u"WWN"},   {5, u"怂", u"WWNU"},  {4, u"还", u"GIP"},  {8, u"还", u"GIPI"},
      {6, u"长", u"TAY"},   {10, u"长", u"TA"},   {3, u"伽", u"WLK"},  {13, u"伽", u"WLKG"},
      // Listed twice at one position.
      {10, u"戆", u"UJTN"},
      // On two pages, or twice on one page, with one code.
      {7, u"晰", u"JSRH"},  {66, u"晰", u"JSRH"}, {10, u"糊", u"ODEG"}, {33, u"糊", u"ODEG"},
      {1, u"扎", u"RNN"},   {3, u"扎", u"RNN"},   {22, u"噱", u"KHAE"}, {11, u"噱", u"KHAE"},
      {15, u"龀", u"HWBX"}, {19, u"龀", u"HWBX"}, {33, u"俟", u"WCTD"}, {38, u"俟", u"WCTD"},
      // Short codes.
      {1, u"发", u"V"},     {1, u"一", u"G"},     {3, u"的", u"R"},    {7, u"在", u"D"},
      {9, u"了", u"B"},     {9, u"这", u"P"},     {11, u"和", u"T"},   {14, u"要", u"S"},
      {26, u"以", u"C"},    {27, u"地", u"F"},    {47, u"为", u"O"},   {1, u"昌", u"JJ"},
      {2, u"达", u"DP"},    {8, u"也", u"BN"},    {40, u"力", u"LT"},
      // First and last entries, and the positions only "yi" reaches.
      {1, u"啊", u"KBSK"},  {4, u"佐", u"WDAG"},  {17, u"龇", u"HWBX"}, {20, u"淄", u"IVLG"},
      {44, u"痹", u"ULGJ"}, {44, u"铸", u"QDTF"}, {63, u"峙", u"MFFY"}, {77, u"徵", u"TMGT"},
      {101, u"呓", u"KAN"}, {102, u"咿", u"KWVT"}, {103, u"嗌", u"KUWL"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeAt(c.position, c.caption), S(c.code))
        << "position " << c.position << ", code " << std::string(c.code.begin(), c.code.end());
  }
}

TEST(HoverCodeData, CaptionsWithoutAnEntryFindNothing) {
  const std::pair<int, std::u16string_view> cases[] = {
      {1, u""},       {103, u""},       // a blank button
      {4, u"怂"},     {7, u"还"},       // on a page, but not at this position
      {104, u"一"},                     // beyond the last position
      {1, u"啊 "},    {1, u"啊阿"},     // not a single, exact character
  };
  for (const auto& [position, caption] : cases) {
    EXPECT_EQ(CodeAt(position, caption), u"<none>") << "position " << position;
  }
}

}  // namespace
}  // namespace wubi::testing
