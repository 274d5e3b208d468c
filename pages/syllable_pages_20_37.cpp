// The syllable pages of grid positions 20 to 37.
//
// Grid position J holds the (J-1)-th syllable of every letter whose
// letter-table row is that long, in letter order, which is the order page
// fill tries them in. Each page's characters go one to a button, the first
// on Command1.
#include "pages/syllable_page_data.h"

namespace wubi::data {
namespace {

// Grid position 20: the 19th syllable of each letter that has 19 or more.
constexpr SyllablePage kGrid20[] = {
    {20, u"chou", u"抽酬畴踌稠愁筹仇绸瞅丑臭俦惆瘳雠"},  // C
    {20, u"dui", u"堆兑队对怼憝碓镦"},  // D
    {20, u"guo", u"锅郭国果裹过馘埚掴呙帼崞猓椁虢聒蜾蝈"},  // G
    {20, u"huo", u"豁活伙火获或惑霍货祸劐藿攉嚯夥钬锪镬耠蠖"},  // H
    {20, u"lou", u"楼娄搂篓漏陋偻蒌喽嵝镂瘘耧蝼髅"},  // L
    {20, u"mou", u"谋牟某侔哞眸蛑鍪"},  // M
    {20, u"nong", u"脓浓农弄侬哝"},  // N
    {20, u"shu", u"蔬枢梳殊抒输叔舒淑疏书赎孰熟薯暑曙署蜀黍鼠属术述树束戍竖墅庶数漱恕倏塾菽摅沐澍姝纾毹腧殳秫疋"},  // S
    {20, u"tuo", u"拖托脱鸵陀驮驼椭妥拓唾乇佗坨庹沱柝柁橐砣铊箨酡跎鼍"},  // T
    {20, u"zhong", u"中盅忠钟衷终种肿重仲众冢螽舯踵"},  // Z
};

// Grid position 21: the 20th syllable of each letter that has 20 or more.
constexpr SyllablePage kGrid21[] = {
    {21, u"chu", u"樗褚蜍蹰黜初出橱厨躇锄雏滁楚础储矗搐触处亍刍怵憷绌杵楮除"},  // C
    {21, u"dun", u"墩砘蹲敦顿囤钝盾遁沌炖吨礅盹趸"},  // D
    {21, u"lu", u"芦卢颅庐炉掳卤虏鲁麓碌露路赂鹿潞禄录陆戮垆撸噜泸渌漉逯璐栌橹轳辂辘氇胪镥鸬鹭簏舻鲈"},  // L
    {21, u"mu", u"拇牡亩姆母墓暮幕募慕木目睦牧穆仫坶苜沐毪钼"},  // M
    {21, u"nou", u"耨"},  // N
    {21, u"shua", u"刷耍唰"},  // S
    {21, u"zhou", u"周舟州洲诌粥轴肘帚咒皱宙昼骤荮啁妯纣绉胄籀酎碡"},  // Z
};

// Grid position 22: the 21st syllable of each letter that has 21 or more.
constexpr SyllablePage kGrid22[] = {
    {22, u"chuai", u"揣搋膪踹"},  // C
    {22, u"duo", u"掇哆多夺垛躲朵跺舵剁惰堕咄哚沲缍铎裰踱"},  // D
    {22, u"lv", u"驴吕铝侣旅履屡缕虑氯律率滤绿捋闾榈膂稆褛"},  // L
    {22, u"nu", u"奴努怒弩胬孥驽"},  // N
    {22, u"shuai", u"率摔衰甩帅蟀"},  // S
    {22, u"zhu", u"祝注驻伫侏邾苎茱洙渚潴猪诸槠杼橥炷铢疰瘃竺箸舳躅麈珠株蛛朱诛逐竹烛煮拄瞩嘱主柱著助蛀贮铸筑住翥"},  // Z
};

// Grid position 23: the 22nd syllable of each letter that has 22 or more.
constexpr SyllablePage kGrid23[] = {
    {23, u"chuan", u"川穿椽传船喘串舛遄巛氚钏舡"},  // C
    {23, u"luan", u"峦挛孪滦卵乱脔娈栾鸾銮"},  // L
    {23, u"nv", u"女钕衄恧"},  // N
    {23, u"shuan", u"栓拴闩涮"},  // S
    {23, u"zhua", u"抓爪"},  // Z
};

// Grid position 24: the 23rd syllable of each letter that has 23 or more.
constexpr SyllablePage kGrid24[] = {
    {24, u"chuang", u"疮窗幢床闯创怆"},  // C
    {24, u"lue", u"掠略锊"},  // L
    {24, u"nuan", u"暖"},  // N
    {24, u"shuang", u"霜双爽孀"},  // S
    {24, u"zhuai", u"拽"},  // Z
};

// Grid position 25: the 24th syllable of each letter that has 24 or more.
constexpr SyllablePage kGrid25[] = {
    {25, u"chui", u"吹炊捶锤垂陲棰槌"},  // C
    {25, u"lun", u"抡轮伦仑沦纶论囵"},  // L
    {25, u"nve", u"虐疟"},  // N
    {25, u"shui", u"谁水睡税"},  // S
    {25, u"zhuan", u"专砖转撰赚篆啭馔颛"},  // Z
};

// Grid position 26: the 25th syllable of each letter that has 25 or more.
constexpr SyllablePage kGrid26[] = {
    {26, u"chun", u"春椿醇唇淳纯蠢莼鹑蝽"},  // C
    {26, u"luo", u"萝螺罗逻锣箩骡裸落洛骆络倮蠃荦摞猡泺漯珞椤脶镙瘰雒"},  // L
    {26, u"nuo", u"挪懦糯诺偌傩搦喏锘"},  // N
    {26, u"shun", u"吮瞬顺舜"},  // S
    {26, u"zhuang", u"庄桩装妆撞壮状僮幢戆"},  // Z
};

// Grid position 27: the 26th syllable of each letter that has 26 or more.
constexpr SyllablePage kGrid27[] = {
    {27, u"chuo", u"戳绰啜辍踔龊"},  // C
    {27, u"shuo", u"说硕朔烁蒴搠妁槊铄"},  // S
    {27, u"zhui", u"隹椎锥骓追赘坠缀惴缒"},  // Z
};

// Grid position 28: the 27th syllable of each letter that has 27 or more.
constexpr SyllablePage kGrid28[] = {
    {28, u"ci", u"疵茨磁雌辞慈瓷词此刺赐次茈呲祠鹚糍"},  // C
    {28, u"si", u"斯撕嘶思私司丝死肆寺嗣四伺似饲巳厮兕咝汜泗澌姒驷缌祀锶鸶耜蛳笥鲥俟"},  // S
    {28, u"zhun", u"谆准肫窀"},  // Z
};

// Grid position 29: the 28th syllable of each letter that has 28 or more.
constexpr SyllablePage kGrid29[] = {
    {29, u"cong", u"聪葱囱匆从丛苁淙骢琮璁枞"},  // C
    {29, u"song", u"松耸怂颂送宋讼诵淞菘崧嵩忪悚凇竦"},  // S
    {29, u"zhuo", u"拙捉卓桌倬琢茁酌啄着灼浊诼擢浞涿濯禚斫镯"},  // Z
};

// Grid position 30: the 29th syllable of each letter that has 29 or more.
constexpr SyllablePage kGrid30[] = {
    {30, u"cou", u"凑楱腠辏"},  // C
    {30, u"sou", u"搜艘擞嗽叟薮嗖嗾馊溲飕瞍锼螋"},  // S
    {30, u"zi", u"姿资咨兹恣眦锱秭耔笫粢趑觜訾龀鲻龇髭滋淄孜紫仔籽子滓自渍字谘嵫姊孳缁梓辎赀"},  // Z
};

// Grid position 31: the 30th syllable of each letter that has 30 or more.
constexpr SyllablePage kGrid31[] = {
    {31, u"cu", u"粗醋簇促蔟徂猝殂蹙蹴"},  // C
    {31, u"su", u"苏酥俗素速粟僳塑溯宿诉肃夙谡蔌嗉愫涑簌觫稣"},  // S
    {31, u"zong", u"宗踪综淙怂棕鬃腙粽总纵偬"},  // Z
};

// Grid position 32: the 31st syllable of each letter that has 31 or more.
constexpr SyllablePage kGrid32[] = {
    {32, u"cuan", u"蹿篡窜汆撺爨镩"},  // C
    {32, u"suan", u"酸蒜算狻"},  // S
    {32, u"zou", u"邹驺诹陬鲰鄹走奏揍"},  // Z
};

// Grid position 33: the 32nd syllable of each letter that has 32 or more.
constexpr SyllablePage kGrid33[] = {
    {33, u"cui", u"摧崔催脆瘁粹淬翠萃啐悴璀榱毳"},  // C
    {33, u"sui", u"虽隋随绥髓碎岁穗遂隧祟谇荽濉邃燧眭睢"},  // S
    {33, u"zu", u"租菹足卒族镞祖诅阻组俎"},  // Z
};

// Grid position 34: the 33rd syllable of each letter that has 33 or more.
constexpr SyllablePage kGrid34[] = {
    {34, u"cun", u"村存寸忖皴"},  // C
    {34, u"sun", u"孙损笋荪狲飧榫隼"},  // S
    {34, u"zuan", u"钻躜缵纂攥"},  // Z
};

// Grid position 35: the 34th syllable of each letter that has 34 or more.
constexpr SyllablePage kGrid35[] = {
    {35, u"cuo", u"磋撮搓措挫错厝嵯脞锉矬痤鹾蹉"},  // C
    {35, u"suo", u"蓑梭唆缩琐索锁所唢嗦嗍娑桫睃羧"},  // S
    {35, u"zui", u"嘴醉最罪蕞咀"},  // Z
};

// Grid position 36: the 35th syllable of each letter that has 35 or more.
constexpr SyllablePage kGrid36[] = {
    {36, u"zun", u"尊遵撙樽鳟"},  // Z
};

// Grid position 37: the 36th syllable of each letter that has 36 or more.
constexpr SyllablePage kGrid37[] = {
    {37, u"zuo", u"作昨左佐柞祚做阼怍胙笮酢坐座唑嘬"},  // Z
};

}  // namespace

constinit const std::span<const SyllablePage> kSyllablePages20To37[18] = {
    kGrid20, kGrid21, kGrid22, kGrid23, kGrid24, kGrid25, kGrid26, kGrid27,
    kGrid28, kGrid29, kGrid30, kGrid31, kGrid32, kGrid33, kGrid34, kGrid35,
    kGrid36, kGrid37,
};

}  // namespace wubi::data
