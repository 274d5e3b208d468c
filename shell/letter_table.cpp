/*
 * Holds, for each initial letter the main window offers, the syllables its grid shows, and exposes
 * them as LetterTable, a span over constant rows. Form2 finds a row by comparing the letter box's
 * text with each row's letter in table order. It then writes that row's syllables onto consecutive
 * grid buttons from Command2. Everything here is constant data fixed at compile time, so the span
 * and the arrays it views stay valid for the whole run.
 */
#include "shell/letter_table.h"

namespace wubi {
namespace {

// Each letter's syllables in grid order: the first goes on Command2.
// The order is the table's own. It is alphabetical except that "lv"
// comes before "luan", "nv" before "nuan" and "nve" before "nuo".
constexpr std::u16string_view kA[] = {u"a", u"ai", u"an", u"ang", u"ao"};
constexpr std::u16string_view kB[] = {u"ba", u"bai", u"ban", u"bang", u"bao", u"bei", u"ben", u"beng", u"bi", u"bian", u"biao", u"bie", u"bin", u"bing", u"bo", u"bu"};
// C holds 34 syllables, as S does, so choosing either leaves Command36 and Command37 blank.
constexpr std::u16string_view kC[] = {u"ca", u"cai", u"can", u"cang", u"cao", u"ce", u"cen", u"ceng", u"cha", u"chai", u"chan", u"chang", u"chao", u"che", u"chen", u"cheng", u"chi", u"chong", u"chou", u"chu", u"chuai", u"chuan", u"chuang", u"chui", u"chun", u"chuo", u"ci", u"cong", u"cou", u"cu", u"cuan", u"cui", u"cun", u"cuo"};
constexpr std::u16string_view kD[] = {u"da", u"dai", u"dan", u"dang", u"dao", u"de", u"deng", u"di", u"dia", u"dian", u"diao", u"die", u"ding", u"diu", u"dong", u"dou", u"du", u"duan", u"dui", u"dun", u"duo"};
constexpr std::u16string_view kE[] = {u"e", u"ei", u"en", u"er"};
constexpr std::u16string_view kF[] = {u"fa", u"fan", u"fang", u"fei", u"fen", u"feng", u"fo", u"fou", u"fu"};
constexpr std::u16string_view kG[] = {u"ga", u"gai", u"gan", u"gang", u"gao", u"ge", u"gei", u"gen", u"geng", u"gong", u"gou", u"gu", u"gua", u"guai", u"guan", u"guang", u"gui", u"gun", u"guo"};
constexpr std::u16string_view kH[] = {u"ha", u"hai", u"han", u"hang", u"hao", u"he", u"hei", u"hen", u"heng", u"hong", u"hou", u"hu", u"hua", u"huai", u"huan", u"huang", u"hui", u"hun", u"huo"};
constexpr std::u16string_view kJ[] = {u"ji", u"jia", u"jian", u"jiang", u"jiao", u"jie", u"jin", u"jing", u"jiong", u"jiu", u"ju", u"juan", u"jue", u"jun"};
constexpr std::u16string_view kK[] = {u"ka", u"kai", u"kan", u"kang", u"kao", u"ke", u"ken", u"keng", u"kong", u"kou", u"ku", u"kua", u"kuai", u"kuan", u"kuang", u"kui", u"kun", u"kuo"};
constexpr std::u16string_view kL[] = {u"la", u"lai", u"lan", u"lang", u"lao", u"le", u"lei", u"leng", u"li", u"lia", u"lian", u"liang", u"liao", u"lie", u"lin", u"ling", u"liu", u"long", u"lou", u"lu", u"lv", u"luan", u"lue", u"lun", u"luo"};
// M and N each start with a lone consonant syllable, which lands on Command2.
constexpr std::u16string_view kM[] = {u"m", u"ma", u"mai", u"man", u"mang", u"mao", u"me", u"mei", u"men", u"meng", u"mi", u"mian", u"miao", u"mie", u"min", u"ming", u"miu", u"mo", u"mou", u"mu"};
constexpr std::u16string_view kN[] = {u"n", u"na", u"nai", u"nan", u"nang", u"nao", u"ne", u"nei", u"nen", u"neng", u"ni", u"nian", u"niang", u"niao", u"nie", u"nin", u"ning", u"niu", u"nong", u"nou", u"nu", u"nv", u"nuan", u"nve", u"nuo"};
// O's row is the shortest at two syllables, leaving Command4 to Command37 blank.
constexpr std::u16string_view kO[] = {u"o", u"ou"};
constexpr std::u16string_view kP[] = {u"pa", u"pai", u"pan", u"pang", u"pao", u"pei", u"pen", u"peng", u"pi", u"pian", u"piao", u"pie", u"pin", u"ping", u"po", u"pou", u"pu"};
constexpr std::u16string_view kQ[] = {u"qi", u"qia", u"qian", u"qiang", u"qiao", u"qie", u"qin", u"qing", u"qiong", u"qiu", u"qu", u"quan", u"que", u"qun"};
constexpr std::u16string_view kR[] = {u"ran", u"rang", u"rao", u"re", u"ren", u"reng", u"ri", u"rong", u"rou", u"ru", u"ruan", u"rui", u"run", u"ruo"};
constexpr std::u16string_view kS[] = {u"sa", u"sai", u"san", u"sang", u"sao", u"se", u"sen", u"seng", u"sha", u"shai", u"shan", u"shang", u"shao", u"she", u"shen", u"sheng", u"shi", u"shou", u"shu", u"shua", u"shuai", u"shuan", u"shuang", u"shui", u"shun", u"shuo", u"si", u"song", u"sou", u"su", u"suan", u"sui", u"sun", u"suo"};
constexpr std::u16string_view kT[] = {u"ta", u"tai", u"tan", u"tang", u"tao", u"te", u"teng", u"ti", u"tian", u"tiao", u"tie", u"ting", u"tong", u"tou", u"tu", u"tuan", u"tui", u"tun", u"tuo"};
constexpr std::u16string_view kW[] = {u"wa", u"wai", u"wan", u"wang", u"wei", u"wen", u"weng", u"wo", u"wu"};
constexpr std::u16string_view kX[] = {u"xi", u"xia", u"xian", u"xiang", u"xiao", u"xie", u"xin", u"xing", u"xiong", u"xiu", u"xu", u"xuan", u"xue", u"xun"};
constexpr std::u16string_view kY[] = {u"ya", u"yan", u"yang", u"yao", u"ye", u"yi", u"yin", u"ying", u"yo", u"yong", u"you", u"yu", u"yuan", u"yue", u"yun"};
// Z's row holds 36 syllables, exactly Command2 to Command37, the most any row can place on the
// grid.
constexpr std::u16string_view kZ[] = {u"za", u"zai", u"zan", u"zang", u"zao", u"ze", u"zei", u"zen", u"zeng", u"zha", u"zhai", u"zhan", u"zhang", u"zhao", u"zhe", u"zhen", u"zheng", u"zhi", u"zhong", u"zhou", u"zhu", u"zhua", u"zhuai", u"zhuan", u"zhuang", u"zhui", u"zhun", u"zhuo", u"zi", u"zong", u"zou", u"zu", u"zuan", u"zui", u"zun", u"zuo"};

// Letter order is the order Combo1_Click compares the box's text in.
// I, U and V have no row.
constexpr LetterRow kRows[] = {
    {u"A", kA},
    {u"B", kB},
    {u"C", kC},
    {u"D", kD},
    {u"E", kE},
    {u"F", kF},
    {u"G", kG},
    {u"H", kH},
    {u"J", kJ},
    {u"K", kK},
    {u"L", kL},
    {u"M", kM},
    {u"N", kN},
    {u"O", kO},
    {u"P", kP},
    {u"Q", kQ},
    {u"R", kR},
    {u"S", kS},
    {u"T", kT},
    {u"W", kW},
    {u"X", kX},
    {u"Y", kY},
    {u"Z", kZ},
};

}  // namespace

// constinit fixes the span during constant initialization, so code running at start-up in other
// files never sees it empty.
constinit const std::span<const LetterRow> LetterTable{kRows};

}  // namespace wubi
