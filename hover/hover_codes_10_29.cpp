// The hover codes of character positions 10 to 29.
//
// Position K lists the K-th character of every page that has K or more
// characters, each with its Wubi 86 code, in letter-table order (letters
// alphabetically, within a letter its syllables in grid order). Hover lookup
// takes the first entry whose character equals the button's caption. The
// lists stay per position because a few characters carry different codes
// at different positions.
#include "hover/hover_code_data.h"

namespace wubi::data {
namespace {

// Position 10: the 10th character of each page that has 10 or more.
// 戆 stands here twice, for "gang" and "zhuang"; the first entry answers.
// 长 is TA here (page "zhang") and TAY at position 6 (page "chang").
constexpr HoverCodeEntry kPosition10[] = {
    // A
    {u"艾", u"AQU"}, {u"谙", u"YUJG"}, {u"坳", u"FXLN"},
    // B
    {u"拔", u"RDCY"}, {u"掰", u"RWVR"}, {u"拌", u"RUFH"}, {u"镑", u"QUPY"}, {u"抱", u"RQNN"}, {u"倍", u"WUKG"}, {u"庳", u"YRTF"}, {u"便", u"WGJQ"}, {u"镖", u"QSFI"}, {u"槟", u"SPRW"}, {u"禀", u"YLKI"}, {u"剥", u"VIJH"}, {u"部", u"UKBH"},
    // C
    {u"菜", u"AESU"}, {u"粲", u"HQCO"}, {u"刹", u"QSJH"}, {u"颤", u"YLKM"}, {u"敞", u"IMKT"}, {u"怊", u"NVKG"}, {u"衬", u"PUFY"}, {u"程", u"TKGG"}, {u"蛭", u"JGCF"}, {u"舂", u"DWVF"}, {u"瞅", u"HTOY"}, {u"躇", u"KHAJ"}, {u"巛", u"VNNN"}, {u"蝽", u"JDWJ"}, {u"刺", u"GMIJ"}, {u"琮", u"GPFI"}, {u"蹴", u"KHYN"}, {u"啐", u"KYWF"}, {u"锉", u"QWWF"},
    // D
    {u"怛", u"NJG"}, {u"待", u"TFFY"}, {u"但", u"WJG"}, {u"砀", u"DNRT"}, {u"悼", u"NHJH"}, {u"戥", u"JTGA"}, {u"睇", u"HUXT"}, {u"佃", u"WLG"}, {u"调", u"YMFK"}, {u"揲", u"RANS"}, {u"仃", u"WSH"}, {u"洞", u"IMGK"}, {u"钭", u"QUFH"}, {u"镀", u"QYAC"}, {u"沌", u"IGBN"}, {u"剁", u"MSJH"},
    // E
    {u"鹅", u"TRNG"}, {u"珥", u"GBG"},
    // F
    {u"砝", u"DFCY"}, {u"烦", u"ODMY"}, {u"纺", u"XYN"}, {u"飞", u"NUI"}, {u"粉", u"OWVN"}, {u"逢", u"TDHP"}, {u"趺", u"KHFW"},
    // G
    {u"戤", u"ECLA"}, {u"敢", u"NBTY"}, {u"戆", u"UJTN"}, {u"告", u"TFKF"}, {u"歌", u"SKSW"}, {u"绠", u"XGJQ"}, {u"弓", u"XNGN"}, {u"佝", u"WQKG"}, {u"鸪", u"DQYG"}, {u"鸹", u"TDQG"}, {u"灌", u"IAKY"}, {u"龟", u"QJNB"}, {u"呙", u"KMWU"},
    // H
    {u"胲", u"EYNW"}, {u"含", u"WYNK"}, {u"蒿", u"AYMK"}, {u"禾", u"TTTT"}, {u"黉", u"IPAW"}, {u"逅", u"RGKP"}, {u"糊", u"ODEG"}, {u"骅", u"CWXF"}, {u"豢", u"UDEU"}, {u"徨", u"TRGG"}, {u"慧", u"DHDN"}, {u"溷", u"ILEY"}, {u"祸", u"PYKW"},
    // J
    {u"丌", u"GJK"}, {u"甲", u"LHNH"}, {u"牮", u"WARH"}, {u"讲", u"YFJH"}, {u"娇", u"VTDJ"}, {u"桔", u"SFKG"}, {u"衿", u"PUWN"}, {u"粳", u"OGJQ"}, {u"灸", u"QYOU"}, {u"遽", u"HAEP"}, {u"涓", u"IKEG"}, {u"掘", u"RNBM"}, {u"郡", u"VTKB"},
    // K
    {u"恺", u"NMNN"}, {u"戡", u"ADWA"}, {u"钪", u"QYMN"}, {u"蝌", u"JTUF"}, {u"喾", u"IPTK"}, {u"诳", u"YQTG"}, {u"奎", u"DFFF"}, {u"鲲", u"QGJX"},
    // L
    {u"旯", u"JVB"}, {u"铼", u"QGOY"}, {u"揽", u"RJTQ"}, {u"阆", u"UYVE"}, {u"唠", u"KAPL"}, {u"泪", u"IHG"}, {u"梨", u"TJSU"}, {u"帘", u"PWMH"}, {u"亮", u"YPM"}, {u"撂", u"RLTK"}, {u"洌", u"IGQJ"}, {u"淋", u"ISSY"}, {u"陵", u"BFWT"}, {u"柳", u"SQTB"}, {u"陇", u"BDXN"}, {u"嵝", u"MOVG"}, {u"麓", u"SSYX"}, {u"氯", u"RNVI"}, {u"鸾", u"YOQG"}, {u"洛", u"ITK"},
    // M
    {u"唛", u"KGTY"}, {u"墁", u"FJLC"}, {u"蟒", u"JADA"}, {u"卯", u"QTBH"}, {u"眉", u"NHD"}, {u"甍", u"ALPN"}, {u"觅", u"EMQB"}, {u"眄", u"HGHN"}, {u"喵", u"KALG"}, {u"岷", u"MNAN"}, {u"暝", u"JPJU"}, {u"摹", u"AJDR"}, {u"慕", u"AJDN"},
    // N
    {u"镎", u"QWGR"}, {u"佴", u"WBG"}, {u"瑙", u"GVTQ"}, {u"逆", u"UBTP"}, {u"辇", u"FWFL"}, {u"嗫", u"KBCC"}, {u"聍", u"BPSH"},
    // O
    {u"瓯", u"AQGN"},
    // P
    {u"扒", u"RWY"}, {u"泮", u"IUFH"}, {u"磅", u"DUPY"}, {u"庖", u"YQNV"}, {u"辔", u"XLXK"}, {u"嘭", u"KFKE"}, {u"淠", u"ILGJ"}, {u"蹁", u"KHYA"}, {u"瞟", u"HSFI"}, {u"牝", u"TRXN"}, {u"俜", u"WMGN"}, {u"鄱", u"TOLB"}, {u"圃", u"LGEY"},
    // Q
    {u"沏", u"IAVN"}, {u"乾", u"FJTN"}, {u"嫱", u"VFUK"}, {u"鞘", u"AFIE"}, {u"锲", u"QDHD"}, {u"寝", u"PUVC"}, {u"情", u"NGEG"}, {u"巯", u"CAYQ"}, {u"黢", u"LFOT"}, {u"券", u"UDVB"}, {u"阙", u"UUBW"},
    // R
    {u"纫", u"XVYY"}, {u"冗", u"PMB"}, {u"褥", u"PUDF"},
    // S
    {u"臊", u"EKKS"}, {u"唼", u"KUVG"}, {u"珊", u"GMMG"}, {u"绱", u"XIMK"}, {u"邵", u"VKBH"}, {u"涉", u"IHIT"}, {u"绅", u"XJHH"}, {u"胜", u"ETGG"}, {u"势", u"RVYL"}, {u"兽", u"ULGK"}, {u"疏", u"NHYQ"}, {u"寺", u"FFU"}, {u"菘", u"ASWC"}, {u"溲", u"IVHC"}, {u"宿", u"PWDJ"}, {u"隧", u"BUEP"}, {u"嗦", u"KFPI"},
    // T
    {u"闼", u"UDPI"}, {u"邰", u"CKBH"}, {u"谭", u"YSJH"}, {u"躺", u"TMDK"}, {u"讨", u"YFY"}, {u"替", u"FWFJ"}, {u"忝", u"GDNU"}, {u"蜩", u"JMFK"}, {u"艇", u"TETP"}, {u"捅", u"RCEH"}, {u"吐", u"KFG"}, {u"拓", u"RDG"},
    // W
    {u"腽", u"EJLG"}, {u"烷", u"OPFQ"}, {u"妄", u"YNVF"}, {u"卫", u"BG"}, {u"紊", u"YXIU"}, {u"倭", u"WTVG"}, {u"梧", u"SGK"},
    // X
    {u"锡", u"QJQR"}, {u"下", u"GH"}, {u"舷", u"TEYX"}, {u"厢", u"DSHD"}, {u"宵", u"PIEF"}, {u"斜", u"WTUF"}, {u"衅", u"TLUF"}, {u"行", u"TFHH"}, {u"咻", u"KWSY"}, {u"戌", u"DGNT"}, {u"选", u"TFQP"}, {u"鳕", u"QGFV"}, {u"旬", u"QJD"},
    // Y
    {u"崖", u"MDFF"}, {u"岩", u"MDF"}, {u"疡", u"UNRE"}, {u"姚", u"VIQN"}, {u"业", u"OGD"}, {u"夷", u"GXWI"}, {u"蚓", u"JXHH"}, {u"营", u"APKK"}, {u"咏", u"KYNI"}, {u"犹", u"QTDN"}, {u"俣", u"WKGD"}, {u"员", u"KMU"}, {u"粤", u"TLON"}, {u"匀", u"QUD"},
    // Z
    {u"錾", u"LRQF"}, {u"燥", u"OKKS"}, {u"迮", u"THFP"}, {u"榨", u"SPWF"}, {u"崭", u"MLRJ"}, {u"长", u"TA"}, {u"召", u"VKF"}, {u"浙", u"IRRH"}, {u"胗", u"EWE"}, {u"正", u"GHD"}, {u"蜘", u"JTDK"}, {u"仲", u"WKHH"}, {u"咒", u"KKM"}, {u"渚", u"IFTJ"}, {u"戆", u"UJTN"}, {u"缒", u"XWNP"}, {u"着", u"UDHF"}, {u"笫", u"TTNT"}, {u"总", u"UKNU"}, {u"组", u"XEGG"}, {u"胙", u"ETHF"},
};

// Position 11: the 11th character of each page that has 11 or more.
constexpr HoverCodeEntry kPosition11[] = {
    // A
    {u"碍", u"DJGF"}, {u"埯", u"FDJN"}, {u"拗", u"RXLN"},
    // B
    {u"跋", u"KHDC"}, {u"伴", u"WUFH"}, {u"傍", u"WUPY"}, {u"报", u"RBCY"}, {u"狈", u"QTMY"}, {u"愎", u"NTJT"}, {u"变", u"YOCU"}, {u"镳", u"QYNO"}, {u"殡", u"GQPW"}, {u"邴", u"GMWB"}, {u"玻", u"GHCY"}, {u"怖", u"NDMH"},
    // C
    {u"蔡", u"AWFI"}, {u"黪", u"LFOE"}, {u"诧", u"YPTA"}, {u"冁", u"UJFE"}, {u"畅", u"JHNR"}, {u"晁", u"JIQB"}, {u"谌", u"YADN"}, {u"惩", u"TGHN"}, {u"螭", u"JYBC"}, {u"艟", u"TEUF"}, {u"丑", u"NFD"}, {u"锄", u"QEGL"}, {u"氚", u"RNKJ"}, {u"赐", u"MJQR"}, {u"璁", u"GTLN"}, {u"悴", u"NYWF"}, {u"矬", u"TDWF"},
    // D
    {u"妲", u"VJGG"}, {u"逮", u"VIPI"}, {u"惮", u"NUJF"}, {u"铛", u"QIVG"}, {u"道", u"UTHP"}, {u"磴", u"DWGU"}, {u"镝", u"QUMD"}, {u"甸", u"QLD"}, {u"铞", u"QKMH"}, {u"喋", u"KANS"}, {u"啶", u"KPGH"}, {u"垌", u"FMGK"}, {u"窦", u"PWFD"}, {u"肚", u"EFG"}, {u"炖", u"OGBN"}, {u"惰", u"NDAE"},
    // E
    {u"俄", u"WTRT"}, {u"铒", u"QBG"},
    // F
    {u"反", u"RCI"}, {u"放", u"YTY"}, {u"肥", u"ECN"}, {u"奋", u"DLF"}, {u"冯", u"UCG"}, {u"跗", u"KHWF"},
    // G
    {u"赅", u"MYNW"}, {u"赣", u"UJTM"}, {u"罡", u"LGHF"}, {u"睾", u"TLFF"}, {u"搁", u"RUTK"}, {u"鲠", u"QGGQ"}, {u"巩", u"AMYY"}, {u"诟", u"YRGK"}, {u"鹄", u"TFKG"}, {u"贯", u"XFMU"}, {u"闺", u"UFFD"}, {u"帼", u"MHLY"},
    // H
    {u"醢", u"SGDL"}, {u"涵", u"IBIB"}, {u"薅", u"AVDF"}, {u"和", u"T"}, {u"訇", u"QYD"}, {u"瘊", u"UWND"}, {u"湖", u"IDE"}, {u"桦", u"SWXF"}, {u"焕", u"OQMD"}, {u"煌", u"ORGG"}, {u"卉", u"FAJ"}, {u"缳", u"XLGE"}, {u"劐", u"AWYJ"},
    // J
    {u"亟", u"BKCG"}, {u"钾", u"QLH"}, {u"犍", u"TRVP"}, {u"匠", u"ARK"}, {u"嚼", u"KELF"}, {u"杰", u"SOU"}, {u"矜", u"CBTN"}, {u"经", u"X"}, {u"九", u"VT"}, {u"屦", u"NTOV"}, {u"桊", u"UDSU"}, {u"倔", u"WNBM"}, {u"骏", u"CCWT"},
    // K
    {u"铠", u"QMNN"}, {u"龛", u"WGKX"}, {u"髁", u"MEJS"}, {u"绔", u"XDFN"}, {u"邝", u"YBH"}, {u"魁", u"RQCF"}, {u"髡", u"DEGQ"},
    // L
    {u"砬", u"DUG"}, {u"癞", u"UGKM"}, {u"览", u"JTYQ"}, {u"锒", u"QYVE"}, {u"崂", u"MAPL"}, {u"羸", u"YNKY"}, {u"犁", u"TJRH"}, {u"敛", u"WGIT"}, {u"谅", u"YYIY"}, {u"镣", u"QDUI"}, {u"趔", u"FHGJ"}, {u"凛", u"UYLI"}, {u"岭", u"MWYC"}, {u"六", u"UY"}, {u"垅", u"FDXN"}, {u"镂", u"QOVG"}, {u"碌", u"DVIY"}, {u"律", u"TVFH"}, {u"銮", u"YOQF"}, {u"骆", u"CTK"},
    // M
    {u"犸", u"QTCG"}, {u"幔", u"MHJC"}, {u"茂", u"ADNT"}, {u"媒", u"VAFS"}, {u"瞢", u"ALPH"}, {u"泌", u"INTT"}, {u"腼", u"EDMD"}, {u"邈", u"EERP"}, {u"缗", u"XNAJ"}, {u"瞑", u"HPJU"}, {u"蘑", u"AYSD"}, {u"木", u"SSSS"},
    // N
    {u"衲", u"PUMW"}, {u"硇", u"DTLQ"}, {u"溺", u"IXUU"}, {u"黏", u"TWIK"}, {u"颞", u"BCCM"},
    // O
    {u"耦", u"DIJY"},
    // P
    {u"袢", u"PUUF"}, {u"彷", u"TYN"}, {u"脬", u"EEBG"}, {u"帔", u"MHHC"}, {u"硼", u"DEEG"}, {u"媲", u"VTLX"}, {u"螵", u"JSFI"}, {u"颦", u"HIDF"}, {u"娉", u"VMGN"}, {u"珀", u"GRG"}, {u"普", u"UOGJ"},
    // Q
    {u"其", u"ADWU"}, {u"黔", u"LFON"}, {u"樯", u"SFUK"}, {u"撬", u"RTFN"}, {u"箧", u"TAGW"}, {u"沁", u"INY"}, {u"顷", u"XDMY"}, {u"犰", u"QTVN"}, {u"趋", u"FHQV"}, {u"劝", u"CLN"}, {u"悫", u"FPMN"},
    // R
    {u"仞", u"WVYY"}, {u"嵘", u"MAPS"}, {u"蓐", u"ADFF"},
    // S
    {u"挲", u"IITR"}, {u"苫", u"AHKF"}, {u"觞", u"QETR"}, {u"绍", u"XVKG"}, {u"社", u"PYFG"}, {u"神", u"PYJH"}, {u"圣", u"CFF"}, {u"是", u"J"}, {u"狩", u"QTPF"}, {u"书", u"NNHY"}, {u"嗣", u"KMAK"}, {u"崧", u"MSWC"}, {u"飕", u"MQVC"}, {u"诉", u"YRYY"}, {u"祟", u"BMFI"}, {u"嗍", u"KUBE"},
    // T
    {u"溻", u"IJNG"}, {u"薹", u"AFKF"}, {u"谈", u"YOOY"}, {u"淌", u"IIMK"}, {u"套", u"DDU"}, {u"嚏", u"KFPH"}, {u"阗", u"UFHW"}, {u"笤", u"TVKF"}, {u"莛", u"ATFP"}, {u"筒", u"TMGK"}, {u"兔", u"QKQY"}, {u"唾", u"KTGF"},
    // W
    {u"蜿", u"JPQB"}, {u"罔", u"MUYN"}, {u"偎", u"WLGE"}, {u"问", u"UKD"}, {u"莴", u"AKMW"}, {u"吾", u"GKF"},
    // X
    {u"牺", u"TRSG"}, {u"夏", u"DHTU"}, {u"闲", u"USI"}, {u"镶", u"QYKE"}, {u"淆", u"IQDE"}, {u"邪", u"AHTB"}, {u"囟", u"TLQI"}, {u"醒", u"SGJG"}, {u"岫", u"MMG"}, {u"需", u"FDMJ"}, {u"癣", u"UQGD"}, {u"噱", u"KHAE"}, {u"峋", u"MQJG"},
    // Y
    {u"衙", u"TGKH"}, {u"延", u"THPD"}, {u"羊", u"UDJ"}, {u"咬", u"KUQY"}, {u"叶", u"KFH"}, {u"遗", u"KHGP"}, {u"霪", u"FIEF"}, {u"荧", u"APO"}, {u"泳", u"IYNI"}, {u"游", u"IYTB"}, {u"谀", u"YVWY"}, {u"园", u"LFQ"}, {u"悦", u"NUKQ"}, {u"蕴", u"AXJL"},
    // Z
    {u"蚤", u"CYJU"}, {u"昃", u"JDWU"}, {u"咋", u"KTHF"}, {u"展", u"NAEI"}, {u"掌", u"IPKR"}, {u"着", u"UDHF"}, {u"谪", u"YUMD"}, {u"砧", u"DHKG"}, {u"政", u"GHT"}, {u"汁", u"IFH"}, {u"众", u"WWW"}, {u"皱", u"QVHC"}, {u"潴", u"IQTJ"}, {u"灼", u"OQYY"}, {u"粢", u"UQWO"}, {u"纵", u"XWWY"}, {u"俎", u"WWEG"}, {u"笮", u"TTHF"},
};

// Position 12: the 12th character of each page that has 12 or more.
constexpr HoverCodeEntry kPosition12[] = {
    // A
    {u"爱", u"EP"}, {u"揞", u"RUJG"}, {u"嗷", u"KGQT"},
    // B
    {u"靶", u"AFCN"}, {u"瓣", u"URCU"}, {u"谤", u"YUPY"}, {u"暴", u"JAWI"}, {u"备", u"TLF"}, {u"滗", u"ITTN"}, {u"卞", u"YHU"}, {u"瘭", u"USFI"}, {u"膑", u"EPRW"}, {u"摒", u"RNUA"}, {u"菠", u"AIHC"}, {u"卟", u"KHY"},
    // C
    {u"猹", u"QTSG"}, {u"谄", u"YQVG"}, {u"唱", u"KJJ"}, {u"焯", u"OHJH"}, {u"谶", u"YWWG"}, {u"澄", u"IWGU"}, {u"笞", u"TCKF"}, {u"臭", u"THDU"}, {u"雏", u"QVWY"}, {u"钏", u"QKH"}, {u"次", u"UQWY"}, {u"枞", u"SWWY"}, {u"璀", u"GMWY"}, {u"痤", u"UWWF"},
    // D
    {u"褡", u"PUAK"}, {u"怠", u"CKNU"}, {u"淡", u"IOOY"}, {u"裆", u"PUIV"}, {u"盗", u"UQWL"}, {u"镫", u"QWGU"}, {u"羝", u"UDQY"}, {u"店", u"YHK"}, {u"鲷", u"QGMK"}, {u"牒", u"THGS"}, {u"玎", u"GSH"}, {u"咚", u"KTUY"}, {u"蚪", u"JUFH"}, {u"度", u"YACI"}, {u"吨", u"KGBN"}, {u"堕", u"BDEF"},
    // E
    {u"额", u"PTKM"}, {u"鸸", u"DMJG"},
    // F
    {u"返", u"RCP"}, {u"邡", u"YBH"}, {u"匪", u"ADJD"}, {u"份", u"WWVN"}, {u"缝", u"XTDP"}, {u"鲋", u"QGWF"},
    // G
    {u"坩", u"FAFG"}, {u"筻", u"TGJQ"}, {u"诰", u"YTFK"}, {u"戈", u"AGNT"}, {u"汞", u"AIU"}, {u"岣", u"MQKG"}, {u"痼", u"ULDD"}, {u"倌", u"WPNN"}, {u"轨", u"LVN"}, {u"崞", u"MYBG"},
    // H
    {u"寒", u"PFJU"}, {u"嗥", u"KRDF"}, {u"何", u"WSKG"}, {u"讧", u"YAG"}, {u"篌", u"TWND"}, {u"弧", u"XRCY"}, {u"砉", u"DHDF"}, {u"涣", u"IQMD"}, {u"晃", u"JIQB"}, {u"惠", u"GJHN"}, {u"藿", u"AFWY"},
    // J
    {u"乩", u"HKNN"}, {u"假", u"WNHC"}, {u"毽", u"TFNP"}, {u"酱", u"UQSG"}, {u"搅", u"RIPQ"}, {u"捷", u"RGVH"}, {u"巾", u"MHK"}, {u"井", u"FJK"}, {u"酒", u"ISGG"}, {u"琚", u"GNDG"}, {u"蠲", u"UWLJ"}, {u"爵", u"ELVF"}, {u"捃", u"RVTK"},
    // K
    {u"锎", u"QUGA"}, {u"瞰", u"HNBT"}, {u"坷", u"FSK"}, {u"骷", u"MEDG"}, {u"圹", u"FYT"}, {u"傀", u"WRQC"},
    // L
    {u"瘌", u"UGKJ"}, {u"籁", u"TGKM"}, {u"懒", u"NGKM"}, {u"稂", u"TYVE"}, {u"栳", u"SFTX"}, {u"磊", u"DDD"}, {u"黎", u"TQTI"}, {u"脸", u"EWGI"}, {u"墚", u"FIVS"}, {u"廖", u"YNWE"}, {u"躐", u"KHVN"}, {u"赁", u"WTFM"}, {u"领", u"WYCM"}, {u"浏", u"IYJH"}, {u"茏", u"ADXB"}, {u"瘘", u"UOVD"}, {u"露", u"FKHK"}, {u"率", u"YXIF"}, {u"络", u"XTKG"},
    // M
    {u"嬷", u"VYSC"}, {u"缦", u"XJLC"}, {u"冒", u"JHF"}, {u"镁", u"QUGD"}, {u"懵", u"NALH"}, {u"蜜", u"PNTJ"}, {u"缈", u"XHIT"}, {u"鳘", u"TXGG"}, {u"酩", u"SGQK"}, {u"膜", u"EAJD"}, {u"目", u"HHHH"},
    // N
    {u"铙", u"QATQ"}, {u"呢", u"KNXN"}, {u"鲇", u"QGHK"}, {u"臬", u"THSU"},
    // P
    {u"襻", u"PUSR"}, {u"疱", u"UQNV"}, {u"旆", u"YTGH"}, {u"朋", u"EE"}, {u"纰", u"XXXN"}, {u"枰", u"SGUH"}, {u"攴", u"HCU"}, {u"浦", u"IGEY"},
    // Q
    {u"棋", u"SADW"}, {u"钱", u"QGT"}, {u"戗", u"WBAT"}, {u"翘", u"ATGN"}, {u"趄", u"FHEG"}, {u"芩", u"AWYN"}, {u"请", u"YGEG"}, {u"湫", u"ITOY"}, {u"蛆", u"JEGG"}, {u"诠", u"YWGG"},
    // R
    {u"荏", u"AWTF"}, {u"狨", u"QTAD"}, {u"薷", u"AFDJ"},
    // S
    {u"歃", u"TFVW"}, {u"杉", u"SET"}, {u"殇", u"GQTR"}, {u"劭", u"VKLN"}, {u"设", u"YMCY"}, {u"沈", u"IPQN"}, {u"笙", u"TTGF"}, {u"嗜", u"KFTJ"}, {u"绶", u"XEPC"}, {u"赎", u"MFND"}, {u"四", u"LH"}, {u"嵩", u"MYMK"}, {u"瞍", u"HVHC"}, {u"肃", u"VIJK"}, {u"谇", u"YYWF"}, {u"娑", u"IITV"},
    // T
    {u"遢", u"JNPD"}, {u"呔", u"KDYY"}, {u"坦", u"FJGG"}, {u"趟", u"FHIK"}, {u"鼗", u"IQFC"}, {u"惕", u"NJQR"}, {u"殄", u"GQWE"}, {u"粜", u"BMOU"}, {u"葶", u"AYPS"}, {u"统", u"XYCQ"}, {u"堍", u"FQKY"}, {u"乇", u"TAV"},
    // W
    {u"完", u"PFQB"}, {u"惘", u"NMUN"}, {u"诿", u"YTVG"}, {u"刎", u"QRJ"}, {u"幄", u"MHNF"}, {u"吴", u"KGDU"},
    // X
    {u"稀", u"TQDH"}, {u"厦", u"DDHT"}, {u"涎", u"ITHP"}, {u"香", u"TJF"}, {u"晓", u"JATQ"}, {u"携", u"RWYE"}, {u"馨", u"FNMJ"}, {u"幸", u"FUFJ"}, {u"馐", u"QNUF"}, {u"虚", u"HAOG"}, {u"眩", u"HYXY"}, {u"徇", u"TQJG"},
    // Y
    {u"涯", u"IDFF"}, {u"言", u"YYY"}, {u"洋", u"IUDH"}, {u"舀", u"EVF"}, {u"曳", u"JXE"}, {u"移", u"TQQY"}, {u"龈", u"HWBE"}, {u"蝇", u"JKJN"}, {u"永", u"YNII"}, {u"有", u"E"}, {u"谕", u"YWGJ"}, {u"圆", u"LKMI"}, {u"阅", u"UUKQ"}, {u"晕", u"JPLJ"},
    // Z
    {u"造", u"TFKP"}, {u"舴", u"TETF"}, {u"乍", u"THFD"}, {u"蘸", u"ASGO"}, {u"涨", u"IXTY"}, {u"诏", u"YVKG"}, {u"摺", u"RNRG"}, {u"蓁", u"ADWT"}, {u"症", u"UGHD"}, {u"脂", u"EXJ"}, {u"冢", u"PEYU"}, {u"宙", u"PMF"}, {u"猪", u"QTFJ"}, {u"浊", u"IJY"}, {u"趑", u"FHUW"}, {u"偬", u"WQRN"}, {u"酢", u"SGTF"},
};

// Position 13: the 13th character of each page that has 13 or more.
// 伽 is WLKG here (page "qie") and WLK at position 3 (page "ga").
constexpr HoverCodeEntry kPosition13[] = {
    // A
    {u"隘", u"BUWL"}, {u"犴", u"QTFH"}, {u"岙", u"TDMJ"},
    // B
    {u"把", u"RCN"}, {u"半", u"UFK"}, {u"蒡", u"AUPY"}, {u"豹", u"EEQY"}, {u"惫", u"TLNU"}, {u"濞", u"ITHJ"}, {u"辨", u"UYTU"}, {u"裱", u"PUGE"}, {u"镔", u"QPRW"}, {u"播", u"RTOL"}, {u"逋", u"GEHP"},
    // C
    {u"馇", u"QNSG"}, {u"蒇", u"ADMT"}, {u"倡", u"WJJG"}, {u"耖", u"DIIT"}, {u"抻", u"RJHH"}, {u"诚", u"YDNT"}, {u"篪", u"TRHM"}, {u"俦", u"WDTF"}, {u"滁", u"IBWT"}, {u"舡", u"TEAG"}, {u"茈", u"AHXB"}, {u"榱", u"SYKE"}, {u"鹾", u"HLQA"},
    // D
    {u"笪", u"TJGF"}, {u"埭", u"FVIY"}, {u"诞", u"YTHP"}, {u"叨", u"KVN"}, {u"簦", u"TWGU"}, {u"骶", u"MEQY"}, {u"惦", u"NYHK"}, {u"瓞", u"RCYW"}, {u"腚", u"EPGH"}, {u"岽", u"MAIU"}, {u"篼", u"TQRQ"}, {u"渡", u"IYAC"}, {u"礅", u"DYBT"}, {u"咄", u"KBMH"},
    // E
    {u"讹", u"YWXN"}, {u"鲕", u"QGDJ"},
    // F
    {u"范", u"AIBB"}, {u"枋", u"SYN"}, {u"诽", u"YDJD"}, {u"忿", u"WVNU"}, {u"讽", u"YMQY"}, {u"鳆", u"QGTT"},
    // G
    {u"苷", u"AAFF"}, {u"郜", u"TFKB"}, {u"鸽", u"WGKG"}, {u"拱", u"RAWY"}, {u"遘", u"FJGP"}, {u"蛄", u"JDG"}, {u"掼", u"RXFM"}, {u"鬼", u"RQCI"}, {u"猓", u"QTJS"},
    // H
    {u"函", u"BIBK"}, {u"嚆", u"KAYK"}, {u"合", u"WGKF"}, {u"荭", u"AXAF"}, {u"糇", u"OWND"}, {u"虎", u"HAMV"}, {u"铧", u"QWXF"}, {u"宦", u"PAHH"}, {u"幌", u"MHJQ"}, {u"晦", u"JTXU"}, {u"攉", u"RFWY"},
    // J
    {u"剞", u"DSKJ"}, {u"稼", u"TPEY"}, {u"腱", u"EVFP"}, {u"降", u"BTAH"}, {u"铰", u"QUQY"}, {u"睫", u"HGVH"}, {u"筋", u"TELB"}, {u"警", u"AQKY"}, {u"厩", u"DVCQ"}, {u"椐", u"SNDG"}, {u"锩", u"QUDB"}, {u"觉", u"IPMQ"}, {u"皲", u"PLHC"},
    // K
    {u"锴", u"QXXR"}, {u"苛", u"ASKF"}, {u"夼", u"DKJ"}, {u"馈", u"QNKM"},
    // L
    {u"缆", u"XJTQ"}, {u"螂", u"JYVB"}, {u"铑", u"QFTX"}, {u"诔", u"YDIY"}, {u"篱", u"TYBC"}, {u"链", u"QLPY"}, {u"莨", u"AYVE"}, {u"料", u"OUFH"}, {u"鬣", u"DEVN"}, {u"吝", u"YKF"}, {u"另", u"KLB"}, {u"遛", u"QYVP"}, {u"泷", u"IDXN"}, {u"耧", u"DIOV"}, {u"路", u"KHTK"}, {u"滤", u"IHAN"}, {u"倮", u"WJSY"},
    // M
    {u"杩", u"SCG"}, {u"熳", u"OJLC"}, {u"帽", u"MHJH"}, {u"每", u"TXGU"}, {u"朦", u"EAPE"}, {u"密", u"PNTM"}, {u"杪", u"SITT"}, {u"闵", u"UYI"}, {u"磨", u"YSSD"}, {u"睦", u"HFWF"},
    // N
    {u"蛲", u"JATQ"}, {u"伲", u"WNXN"}, {u"鲶", u"QGWN"}, {u"蹑", u"KHBC"},
    // P
    {u"蟠", u"JTOL"}, {u"锫", u"QUKG"}, {u"鹏", u"EEQG"}, {u"枇", u"SXXN"}, {u"鲆", u"QGGH"}, {u"钋", u"QHY"}, {u"谱", u"YUOJ"},
    // Q
    {u"奇", u"DSKF"}, {u"钳", u"QAFG"}, {u"炝", u"OWBN"}, {u"峭", u"MIEG"}, {u"伽", u"WLKG"}, {u"揿", u"RQQW"}, {u"庆", u"YDI"}, {u"逑", u"FIYP"}, {u"曲", u"MAD"}, {u"荃", u"AWGF"},
    // R
    {u"葚", u"AADN"}, {u"榕", u"SPWK"}, {u"洳", u"IVKG"},
    // S
    {u"铩", u"QQSY"}, {u"山", u"MMMM"}, {u"熵", u"OUMK"}, {u"潲", u"ITIE"}, {u"厍", u"DLK"}, {u"审", u"PJHJ"}, {u"嵊", u"MTUX"}, {u"噬", u"KTAW"}, {u"艏", u"TEUH"}, {u"孰", u"YBVY"}, {u"伺", u"WNGK"}, {u"忪", u"NWCY"}, {u"锼", u"QVHC"}, {u"夙", u"MGQI"}, {u"荽", u"AEVF"}, {u"桫", u"SIIT"},
    // T
    {u"榻", u"SJNG"}, {u"肽", u"EDYY"}, {u"毯", u"TFNO"}, {u"烫", u"INRO"}, {u"啕", u"KQRM"}, {u"涕", u"IUXT"}, {u"畋", u"LTY"}, {u"龆", u"HWBK"}, {u"婷", u"VYPS"}, {u"痛", u"UCEK"}, {u"荼", u"AWTU"}, {u"佗", u"WPXN"},
    // W
    {u"碗", u"DPQB"}, {u"辋", u"LMUN"}, {u"隈", u"BLGE"}, {u"阌", u"UEPC"}, {u"渥", u"INGF"}, {u"毋", u"XDE"},
    // X
    {u"息", u"THNU"}, {u"吓", u"KGHY"}, {u"弦", u"XYXY"}, {u"箱", u"TSHF"}, {u"小", u"IH"}, {u"挟", u"RGUW"}, {u"莘", u"AUJ"}, {u"杏", u"SKF"}, {u"庥", u"YWSI"}, {u"嘘", u"KHAG"}, {u"绚", u"XQJG"}, {u"荀", u"AQJF"},
    // Y
    {u"雅", u"AHTY"}, {u"颜", u"UTEM"}, {u"氧", u"RNUD"}, {u"药", u"AXQY"}, {u"腋", u"EYWY"}, {u"仪", u"WYQ"}, {u"荫", u"ABEF"}, {u"迎", u"QBPK"}, {u"恿", u"CENU"}, {u"酉", u"SGD"}, {u"萸", u"AVWU"}, {u"猿", u"QTFE"}, {u"龠", u"WGKA"}, {u"韵", u"UJQU"},
    // Z
    {u"皂", u"RAB"}, {u"炸", u"OTHF"}, {u"栈", u"SGT"}, {u"杖", u"SDY"}, {u"棹", u"SHJH"}, {u"柘", u"SDG"}, {u"臻", u"GCFT"}, {u"郑", u"UDBH"}, {u"埴", u"FFHG"}, {u"螽", u"TUJJ"}, {u"昼", u"NYJG"}, {u"诸", u"YFTJ"}, {u"诼", u"YEYY"}, {u"觜", u"HXQE"}, {u"坐", u"WWF"},
};

// Position 14: the 14th character of each page that has 14 or more.
constexpr HoverCodeEntry kPosition14[] = {
    // A
    {u"捱", u"RDFF"}, {u"庵", u"YDJN"}, {u"廒", u"YGQT"},
    // B
    {u"耙", u"DICN"}, {u"办", u"LWI"}, {u"浜", u"IRGW"}, {u"鲍", u"QGQN"}, {u"焙", u"OUKG"}, {u"弼", u"XDJX"}, {u"辩", u"UYUH"}, {u"鳔", u"QGSI"}, {u"髌", u"MEPW"}, {u"拨", u"RNTY"}, {u"瓿", u"UKGN"},
    // C
    {u"汊", u"ICYY"}, {u"廛", u"YJFF"}, {u"伥", u"WTAY"}, {u"嗔", u"KFHW"}, {u"承", u"BDII"}, {u"豉", u"GKUC"}, {u"惆", u"NMFK"}, {u"楚", u"SSNH"}, {u"呲", u"KHXN"}, {u"毳", u"TFNN"}, {u"蹉", u"KHUA"},
    // D
    {u"靼", u"AFJG"}, {u"甙", u"AAFD"}, {u"弹", u"XUJF"}, {u"帱", u"MHDF"}, {u"堤", u"FJGH"}, {u"奠", u"USGD"}, {u"耋", u"FTXF"}, {u"碇", u"DPGH"}, {u"峒", u"MMGK"}, {u"妒", u"VYNT"}, {u"盹", u"HGBN"}, {u"哚", u"KMSY"},
    // E
    {u"娥", u"VTRT"},
    // F
    {u"贩", u"MRCY"}, {u"钫", u"QYN"}, {u"吠", u"KDY"}, {u"愤", u"NFAM"}, {u"奉", u"DWFH"}, {u"夫", u"FWI"},
    // G
    {u"尴", u"DNJL"}, {u"藁", u"AYMS"}, {u"胳", u"ETKG"}, {u"贡", u"AMU"}, {u"媾", u"VFJF"}, {u"酤", u"SGDG"}, {u"涫", u"IPNN"}, {u"诡", u"YQDB"}, {u"椁", u"SYBG"},
    // H
    {u"喊", u"KDGT"}, {u"濠", u"IYPE"}, {u"盒", u"WGKL"}, {u"蕻", u"ADAW"}, {u"鲎", u"IPQG"}, {u"唬", u"KHAM"}, {u"幻", u"XNN"}, {u"恍", u"NIQN"}, {u"贿", u"MDEG"}, {u"嚯", u"KFWY"},
    // J
    {u"佶", u"WFKG"}, {u"价", u"WWJH"}, {u"睑", u"HWGI"}, {u"茳", u"AIAF"}, {u"矫", u"TDTJ"}, {u"竭", u"UJQN"}, {u"斤", u"RTTH"}, {u"景", u"JYI"}, {u"救", u"FIYT"}, {u"榘", u"TDAS"}, {u"镌", u"QWYE"}, {u"决", u"UNWY"}, {u"筠", u"TFQU"},
    // K
    {u"柯", u"SSKG"}, {u"哐", u"KAGG"}, {u"愧", u"NRQC"},
    // L
    {u"烂", u"OUFG"}, {u"铹", u"QAPL"}, {u"嘞", u"KAFL"}, {u"狸", u"QTJF"}, {u"恋", u"YONU"}, {u"蔹", u"AWGT"}, {u"蓼", u"ANWE"}, {u"拎", u"RWYC"}, {u"令", u"WYCU"}, {u"骝", u"CQYL"}, {u"栊", u"SDXN"}, {u"蝼", u"JOVG"}, {u"赂", u"MTKG"}, {u"绿", u"XVIY"}, {u"蠃", u"YNKY"},
    // M
    {u"蟆", u"JAJD"}, {u"镘", u"QJLC"}, {u"貌", u"EERQ"}, {u"美", u"UGDU"}, {u"礞", u"DAPE"}, {u"幂", u"PJDH"}, {u"眇", u"HITT"}, {u"泯", u"INAN"}, {u"模", u"SAJD"}, {u"牧", u"TRTY"},
    // N
    {u"坭", u"FNXN"},
    // P
    {u"蹒", u"KHAW"}, {u"醅", u"SGUK"}, {u"捧", u"RDWH"}, {u"甓", u"NKUN"}, {u"钷", u"QAKG"}, {u"曝", u"JJAI"},
    // Q
    {u"歧", u"HFCY"}, {u"纤", u"XTFH"}, {u"锖", u"QGEG"}, {u"俏", u"WIEG"}, {u"吣", u"KNY"}, {u"苘", u"AMKF"}, {u"遒", u"USGP"}, {u"躯", u"TMDQ"}, {u"悛", u"NCWT"},
    // R
    {u"饪", u"QNTF"}, {u"肜", u"EET"}, {u"嚅", u"KFDJ"},
    // S
    {u"痧", u"UIIT"}, {u"删", u"MMGJ"}, {u"杓", u"SQYY"}, {u"佘", u"WFIU"}, {u"婶", u"VPJH"}, {u"晟", u"JDNT"}, {u"适", u"TDPD"}, {u"熟", u"YBVO"}, {u"似", u"WNYW"}, {u"悚", u"NGKI"}, {u"螋", u"JVHC"}, {u"谡", u"YLWT"}, {u"濉", u"IHWY"}, {u"睃", u"HCWT"},
    // T
    {u"沓", u"IJF"}, {u"炱", u"CKOU"}, {u"袒", u"PUJG"}, {u"傥", u"WIPQ"}, {u"洮", u"IIQN"}, {u"剃", u"UXHJ"}, {u"鲦", u"QGTS"}, {u"梃", u"STFP"}, {u"佟", u"WTUY"}, {u"菟", u"AQKY"}, {u"坨", u"FPXN"},
    // W
    {u"挽", u"RQKQ"}, {u"魍", u"RQCN"}, {u"圩", u"FGFH"}, {u"汶", u"IYY"}, {u"肟", u"EFNN"}, {u"武", u"GAHD"},
    // X
    {u"希", u"QDMH"}, {u"呷", u"KLH"}, {u"嫌", u"VUVO"}, {u"襄", u"YKKE"}, {u"孝", u"FTBF"}, {u"泄", u"IANN"}, {u"鑫", u"QQQF"}, {u"性", u"NTGG"}, {u"溴", u"ITHD"}, {u"须", u"EDMY"}, {u"儇", u"WLGE"}, {u"郇", u"QJBH"},
    // Y
    {u"哑", u"KGOG"}, {u"阎", u"UQVD"}, {u"痒", u"UUD"}, {u"要", u"S"}, {u"夜", u"YWTY"}, {u"胰", u"EGXW"}, {u"夤", u"QPGW"}, {u"赢", u"YNKY"}, {u"勇", u"CELB"}, {u"友", u"DCU"}, {u"蓣", u"ACBM"}, {u"源", u"IDRI"}, {u"瀹", u"IWGA"}, {u"孕", u"EBF"},
    // Z
    {u"灶", u"OFG"}, {u"诈", u"YTHF"}, {u"战", u"HKAT"}, {u"丈", u"DYI"}, {u"钊", u"QJH"}, {u"辄", u"LBNN"}, {u"榛", u"SDWT"}, {u"证", u"YGHG"}, {u"芷", u"AHF"}, {u"舯", u"TEKH"}, {u"骤", u"CBCI"}, {u"槠", u"SYFJ"}, {u"擢", u"RNWY"}, {u"訾", u"HXYF"}, {u"座", u"YWWF"},
};

// Position 15: the 15th character of each page that has 15 or more.
constexpr HoverCodeEntry kPosition15[] = {
    // A
    {u"霭", u"FYJN"}, {u"桉", u"SPVG"}, {u"遨", u"GQTP"},
    // B
    {u"粑", u"OCN"}, {u"绊", u"XUFH"}, {u"爆", u"OJAI"}, {u"被", u"PUHC"}, {u"妣", u"VXXN"}, {u"辫", u"UXUH"}, {u"髟", u"DET"}, {u"鬓", u"DEPW"}, {u"钵", u"QSGG"}, {u"晡", u"JGEY"},
    // C
    {u"姹", u"VPTA"}, {u"忏", u"NTFH"}, {u"鬯", u"QOBX"}, {u"宸", u"PDFE"}, {u"逞", u"KGPD"}, {u"踟", u"KHTK"}, {u"瘳", u"UNWE"}, {u"础", u"DBMH"}, {u"祠", u"PYNK"},
    // D
    {u"鞑", u"AFDP"}, {u"岱", u"WAMJ"}, {u"蛋", u"NHJU"}, {u"忉", u"NVN"}, {u"低", u"WQAY"}, {u"淀", u"IPGH"}, {u"蹀", u"KHAS"}, {u"町", u"LSH"}, {u"氡", u"RNTU"}, {u"芏", u"AFF"}, {u"趸", u"DNKH"}, {u"沲", u"ITBN"},
    // E
    {u"恶", u"GOGN"},
    // F
    {u"犯", u"QTBN"}, {u"舫", u"TEYN"}, {u"肺", u"EGMH"}, {u"粪", u"OAWU"}, {u"凤", u"MCI"}, {u"敷", u"GEHT"},
    // G
    {u"擀", u"RFJF"}, {u"缟", u"XYMK"}, {u"疙", u"UTNV"}, {u"共", u"AWU"}, {u"缑", u"XWND"}, {u"觚", u"QERY"}, {u"盥", u"QGIL"}, {u"癸", u"WGDU"}, {u"虢", u"EFHM"},
    // H
    {u"罕", u"PWFJ"}, {u"灏", u"IJYM"}, {u"貉", u"EETK"}, {u"薨", u"ALPX"}, {u"骺", u"MERK"}, {u"护", u"RYNT"}, {u"奂", u"QMDU"}, {u"谎", u"YAYQ"}, {u"秽", u"TMQY"}, {u"夥", u"JSQQ"},
    // J
    {u"诘", u"YFKG"}, {u"架", u"LKSU"}, {u"锏", u"QUJG"}, {u"洚", u"ITAH"}, {u"侥", u"WATQ"}, {u"洁", u"IFKG"}, {u"金", u"QQQQ"}, {u"颈", u"CADM"}, {u"旧", u"HJG"}, {u"榉", u"SIWH"}, {u"诀", u"YNWY"}, {u"隽", u"WYEB"},
    // K
    {u"棵", u"SJSY"}, {u"纩", u"XYT"}, {u"溃", u"IKHM"},
    // L
    {u"滥", u"IJTL"}, {u"痨", u"UAPL"}, {u"嫘", u"VLXI"}, {u"离", u"YBMC"}, {u"炼", u"OANW"}, {u"椋", u"SYIY"}, {u"尥", u"DNQY"}, {u"蔺", u"AUWY"}, {u"酃", u"FKKB"}, {u"绺", u"XTHK"}, {u"胧", u"EDXN"}, {u"髅", u"MEOV"}, {u"鹿", u"YNJX"}, {u"捋", u"REFY"}, {u"荦", u"APRH"},
    // M
    {u"颟", u"AGMM"}, {u"贸", u"QYVM"}, {u"昧", u"JFIY"}, {u"虻", u"JYNN"}, {u"芈", u"GJGH"}, {u"鹋", u"ALQG"}, {u"愍", u"NATN"}, {u"耱", u"DIYD"}, {u"穆", u"TRIE"},
    // N
    {u"猊", u"QTVQ"},
    // P
    {u"霈", u"FIGH"}, {u"碰", u"DUOG"}, {u"睥", u"HRTF"}, {u"皤", u"RTOL"}, {u"瀑", u"IJAI"},
    // Q
    {u"畦", u"LFFG"}, {u"前", u"UEJJ"}, {u"锵", u"QUQF"}, {u"窍", u"PWAN"}, {u"嗪", u"KDWT"}, {u"圊", u"LGED"}, {u"楸", u"STOY"}, {u"屈", u"NBMK"}, {u"绻", u"XUDB"},
    // R
    {u"轫", u"LVYY"}, {u"蝾", u"JAPS"}, {u"溽", u"IDFF"},
    // S
    {u"裟", u"IITE"}, {u"煽", u"OYNN"}, {u"筲", u"TIEF"}, {u"猞", u"QTWK"}, {u"甚", u"ADWN"}, {u"眚", u"TGHF"}, {u"仕", u"WFG"}, {u"薯", u"ALFJ"}, {u"饲", u"QNNK"}, {u"凇", u"USWC"}, {u"蔌", u"AGKW"}, {u"邃", u"PWUP"}, {u"羧", u"UDCT"},
    // T
    {u"趿", u"KHEY"}, {u"骀", u"CCKG"}, {u"碳", u"DMDO"}, {u"帑", u"VCMH"}, {u"韬", u"FNHV"}, {u"屉", u"NANV"}, {u"髫", u"DEVK"}, {u"铤", u"QTFP"}, {u"仝", u"WAF"}, {u"钍", u"QFG"}, {u"庹", u"YANY"},
    // W
    {u"晚", u"JQKQ"}, {u"葳", u"ADGT"}, {u"雯", u"FYU"}, {u"硪", u"DTRT"}, {u"五", u"GG"},
    // X
    {u"悉", u"TONU"}, {u"狎", u"QTLH"}, {u"显", u"JOGF"}, {u"湘", u"ISHG"}, {u"校", u"SUQY"}, {u"懈", u"NQEH"}, {u"昕", u"JRH"}, {u"姓", u"VTGG"}, {u"鸺", u"WSQG"}, {u"徐", u"TWTY"}, {u"谖", u"YEFC"}, {u"殉", u"GQQJ"},
    // Y
    {u"亚", u"GOGD"}, {u"炎", u"OOU"}, {u"样", u"SUDH"}, {u"窈", u"PWXL"}, {u"液", u"IYWY"}, {u"疑", u"XTDH"}, {u"寅", u"PGMW"}, {u"盈", u"ECLF"}, {u"用", u"ET"}, {u"右", u"DKF"}, {u"揄", u"RWGJ"}, {u"缘", u"XXEY"}, {u"樾", u"SFHT"}, {u"郓", u"PLBH"},
    // Z
    {u"唣", u"KRAN"}, {u"揸", u"RSJG"}, {u"站", u"UHKG"}, {u"帐", u"MHTY"}, {u"笊", u"TRHY"}, {u"蜇", u"RRJU"}, {u"赈", u"MDFE"}, {u"诤", u"YQVH"}, {u"摭", u"RYAO"}, {u"踵", u"KHTF"}, {u"荮", u"AXFU"}, {u"杼", u"SCBH"}, {u"浞", u"IKHY"}, {u"龀", u"HWBX"}, {u"唑", u"KWWF"},
};

// Position 16: the 16th character of each page that has 16 or more.
constexpr HoverCodeEntry kPosition16[] = {
    // A
    {u"嗳", u"KEPC"}, {u"铵", u"QPVG"}, {u"媪", u"VJLG"},
    // B
    {u"坝", u"FMY"}, {u"阪", u"BRCY"}, {u"葆", u"AWKS"}, {u"邶", u"UXBH"}, {u"婢", u"VRTF"}, {u"遍", u"YNMP"}, {u"波", u"IHCY"}, {u"钸", u"QDMH"},
    // C
    {u"杈", u"SCYY"}, {u"潺", u"INBB"}, {u"苌", u"ATAY"}, {u"琛", u"GPWS"}, {u"骋", u"CMGN"}, {u"魑", u"RQCC"}, {u"雠", u"WYYY"}, {u"储", u"WYFJ"}, {u"鹚", u"UXXG"},
    // D
    {u"迨", u"CKPD"}, {u"儋", u"WQDY"}, {u"氘", u"RNJJ"}, {u"滴", u"IUMD"}, {u"殿", u"NAWC"}, {u"鲽", u"QGAS"}, {u"疔", u"USK"}, {u"胨", u"EAIY"}, {u"嘟", u"KFTB"}, {u"缍", u"XTGF"},
    // E
    {u"厄", u"DBV"},
    // F
    {u"饭", u"QNRC"}, {u"鲂", u"QGYN"}, {u"废", u"YNTY"}, {u"瀵", u"IOLW"}, {u"俸", u"WDWH"}, {u"肤", u"EFWY"},
    // G
    {u"泔", u"IAFG"}, {u"槔", u"SRDF"}, {u"割", u"PDHJ"}, {u"肱", u"EDCY"}, {u"枸", u"SQKG"}, {u"鲴", u"QGLD"}, {u"鹳", u"AKKG"}, {u"桂", u"SFFG"}, {u"聒", u"BTDG"},
    // H
    {u"翰", u"FJWN"}, {u"昊", u"JGDU"}, {u"阂", u"UYNW"}, {u"闳", u"UDCI"}, {u"互", u"GXGD"}, {u"萑", u"AWYF"}, {u"隍", u"BRGG"}, {u"会", u"WFC"}, {u"钬", u"QOY"},
    // J
    {u"墼", u"GJFF"}, {u"驾", u"LKCF"}, {u"鹣", u"UVOG"}, {u"缰", u"XGLG"}, {u"脚", u"EFCB"}, {u"结", u"XFKG"}, {u"今", u"WYNB"}, {u"静", u"GEQH"}, {u"臼", u"VTHG"}, {u"橘", u"SCBK"}, {u"绝", u"XQCN"}, {u"麇", u"YNJT"},
    // K
    {u"磕", u"DFCL"}, {u"贶", u"MKQN"}, {u"馗", u"VUTH"},
    // L
    {u"岚", u"MMQU"}, {u"耢", u"DIAL"}, {u"缧", u"XLXI"}, {u"漓", u"IYBC"}, {u"练", u"XANW"}, {u"踉", u"KHYE"}, {u"嘹", u"KDUI"}, {u"啉", u"KSSY"}, {u"苓", u"AWYC"}, {u"旒", u"YTYQ"}, {u"砻", u"DXDF"}, {u"潞", u"IKHK"}, {u"闾", u"UKKD"}, {u"摞", u"RLXI"},
    // M
    {u"螨", u"JAGW"}, {u"袤", u"YCBE"}, {u"寐", u"PNHI"}, {u"蜢", u"JBLG"}, {u"谧", u"YNTL"}, {u"摩", u"YSSR"}, {u"仫", u"WTCY"},
    // N
    {u"怩", u"NNXN"},
    // P
    {u"堋", u"FEE"}, {u"罴", u"LFCO"}, {u"笸", u"TAKF"}, {u"匍", u"QGEY"},
    // Q
    {u"崎", u"MDSK"}, {u"潜", u"IFWJ"}, {u"镪", u"QXKJ"}, {u"劁", u"WYOJ"}, {u"噙", u"KWYC"}, {u"檠", u"AQKS"}, {u"赇", u"MFIY"}, {u"驱", u"CAQY"}, {u"辁", u"LWGG"},
    // R
    {u"稔", u"TWYN"}, {u"濡", u"IFDJ"},
    // S
    {u"霎", u"FUVF"}, {u"衫", u"PUET"}, {u"艄", u"TEIE"}, {u"滠", u"IBCC"}, {u"肾", u"JCEF"}, {u"侍", u"WFFY"}, {u"暑", u"JFTJ"}, {u"巳", u"NNGN"}, {u"竦", u"UGKI"}, {u"嗉", u"KGXI"}, {u"燧", u"OUEP"},
    // T
    {u"鳎", u"QGJN"}, {u"钛", u"QDYY"}, {u"探", u"RPWS"}, {u"饧", u"QNNR"}, {u"焘", u"DTFO"}, {u"倜", u"WMFK"}, {u"蜓", u"JTFP"}, {u"茼", u"AMGK"}, {u"酴", u"SGWT"}, {u"沱", u"IPXN"},
    // W
    {u"皖", u"RPFQ"}, {u"薇", u"ATMT"}, {u"龌", u"HWBF"}, {u"捂", u"RGKG"},
    // X
    {u"膝", u"ESWI"}, {u"遐", u"NHFP"}, {u"险", u"BWGI"}, {u"乡", u"XTE"}, {u"肖", u"IEF"}, {u"蟹", u"QEVJ"}, {u"歆", u"UJQW"}, {u"陉", u"BCAG"}, {u"貅", u"EEWS"}, {u"许", u"YTFH"}, {u"萱", u"APGG"}, {u"询", u"YQJG"},
    // Y
    {u"讶", u"YAHT"}, {u"沿", u"IMKG"}, {u"漾", u"IUGI"}, {u"耀", u"IQNY"}, {u"靥", u"DDDL"}, {u"沂", u"IRH"}, {u"音", u"UJF"}, {u"影", u"JYIE"}, {u"俑", u"WCEH"}, {u"佑", u"WDKG"}, {u"圄", u"LGKD"}, {u"远", u"FQPV"}, {u"钺", u"QANT"}, {u"狁", u"QTCQ"},
    // Z
    {u"吒", u"KTAN"}, {u"湛", u"IADN"}, {u"账", u"MTAY"}, {u"嘲", u"KFJE"}, {u"褶", u"PUNR"}, {u"朕", u"EUDY"}, {u"峥", u"MQVH"}, {u"帙", u"MHRW"}, {u"啁", u"KMFK"}, {u"橥", u"QTFS"}, {u"涿", u"IEYY"}, {u"鲻", u"QGVL"}, {u"嘬", u"KJBC"},
};

// Position 17: the 17th character of each page that has 17 or more.
constexpr HoverCodeEntry kPosition17[] = {
    // A
    {u"嫒", u"VEPC"}, {u"鹌", u"DJNG"}, {u"骜", u"GQTC"},
    // B
    {u"霸", u"FAFE"}, {u"坂", u"FRCY"}, {u"孢", u"BQNN"}, {u"埤", u"FRTF"}, {u"璧", u"NKUY"}, {u"匾", u"AYNA"}, {u"博", u"FGEF"}, {u"醭", u"SGOY"},
    // C
    {u"槎", u"SUDA"}, {u"澶", u"IYLG"}, {u"菖", u"AJJF"}, {u"榇", u"SUSY"}, {u"秤", u"TGUH"}, {u"吃", u"KTNN"}, {u"矗", u"FHFH"}, {u"糍", u"OUXX"},
    // D
    {u"骀", u"CCKG"}, {u"萏", u"AQVF"}, {u"纛", u"GXFI"}, {u"迪", u"MPD"}, {u"阽", u"BHKG"}, {u"耵", u"BSH"}, {u"硐", u"DMGK"}, {u"渎", u"IFND"}, {u"铎", u"QCFH"},
    // E
    {u"扼", u"RDBN"},
    // F
    {u"泛", u"ITPY"}, {u"沸", u"IXJH"}, {u"偾", u"WFAM"}, {u"酆", u"DHDB"}, {u"孵", u"QYTB"},
    // G
    {u"淦", u"IQG"}, {u"槁", u"SYMK"}, {u"革", u"AFJ"}, {u"蚣", u"JWCY"}, {u"觏", u"FJGQ"}, {u"鹘", u"MEQG"}, {u"鳏", u"QGLI"}, {u"柜", u"SANG"}, {u"蜾", u"JJSY"},
    // H
    {u"撼", u"RDGN"}, {u"皓", u"RTFK"}, {u"河", u"ISKG"}, {u"泓", u"IXCY"}, {u"沪", u"IYNT"}, {u"擐", u"RLGE"}, {u"湟", u"IRGG"}, {u"烩", u"OWFC"}, {u"锪", u"QQRN"},
    // J
    {u"芨", u"AEYU"}, {u"嫁", u"VPEY"}, {u"裥", u"PUUJ"}, {u"犟", u"XKJH"}, {u"狡", u"QTUQ"}, {u"解", u"QEVH"}, {u"津", u"IVFH"}, {u"境", u"FUJQ"}, {u"舅", u"VLLB"}, {u"犋", u"TRHW"}, {u"厥", u"DUBW"},
    // K
    {u"颗", u"JSDM"}, {u"匮", u"AKHM"},
    // L
    {u"漤", u"ISSV"}, {u"醪", u"SGNE"}, {u"檑", u"SFLG"}, {u"理", u"GJFG"}, {u"奁", u"DAQU"}, {u"靓", u"GEMQ"}, {u"獠", u"QTDI"}, {u"嶙", u"MOQH"}, {u"呤", u"KWYC"}, {u"熘", u"OQYL"}, {u"癃", u"UBTG"}, {u"禄", u"PYVI"}, {u"榈", u"SUKK"}, {u"猡", u"QTLQ"},
    // M
    {u"鳗", u"QGJC"}, {u"茆", u"AQTB"}, {u"妹", u"VFIY"}, {u"蠓", u"JAPE"}, {u"蘼", u"AYSD"}, {u"魔", u"YSSC"}, {u"坶", u"FXGU"},
    // N
    {u"昵", u"JNXN"},
    // P
    {u"怦", u"NGUH"}, {u"铍", u"QHCY"}, {u"噗", u"KOGY"},
    // Q
    {u"脐", u"EYJH"}, {u"遣", u"KHGP"}, {u"襁", u"PUXJ"}, {u"诮", u"YIEG"}, {u"溱", u"IDWT"}, {u"磬", u"FNMD"}, {u"虬", u"JNN"}, {u"渠", u"IANS"}, {u"畎", u"LDY"},
    // R
    {u"衽", u"PUTF"}, {u"缛", u"XDFF"},
    // S
    {u"鲨", u"IITG"}, {u"闪", u"UWI"}, {u"畲", u"WFIL"}, {u"慎", u"NFHW"}, {u"释", u"TOCH"}, {u"曙", u"JLFJ"}, {u"厮", u"DADR"}, {u"愫", u"NGXI"}, {u"眭", u"HFFG"},
    // T
    {u"跆", u"KHCK"}, {u"叹", u"KCY"}, {u"惝", u"NIMK"}, {u"饕", u"KGNE"}, {u"悌", u"NUXT"}, {u"霆", u"FTFP"}, {u"嗵", u"KCEP"}, {u"柝", u"SRYY"},
    // W
    {u"惋", u"NPQB"}, {u"帏", u"MHFH"}, {u"午", u"TFJ"},
    // X
    {u"夕", u"QTNY"}, {u"瑕", u"GNHC"}, {u"现", u"GMQN"}, {u"详", u"YUDH"}, {u"啸", u"KVIJ"}, {u"卸", u"RHBH"}, {u"荇", u"ATFH"}, {u"髹", u"DEWS"}, {u"蓄", u"AYXL"}, {u"揎", u"RPGG"}, {u"寻", u"VFU"},
    // Y
    {u"伢", u"WAHT"}, {u"奄", u"DJNB"}, {u"徉", u"TUDH"}, {u"夭", u"TDI"}, {u"谒", u"YJQN"}, {u"宜", u"PEGF"}, {u"喑", u"KUJG"}, {u"颖", u"XTDM"}, {u"甬", u"CEJ"}, {u"釉", u"TOMG"}, {u"圉", u"LFUF"}, {u"苑", u"AQBB"}, {u"恽", u"NPLH"},
    // Z
    {u"咤", u"KPTA"}, {u"绽", u"XPGH"}, {u"仗", u"WDYY"}, {u"鹧", u"YAOG"}, {u"畛", u"LWET"}, {u"钲", u"QGHG"}, {u"忮", u"NFCY"}, {u"妯", u"VMG"}, {u"炷", u"OYGG"}, {u"濯", u"INWY"}, {u"龇", u"HWBX"},
};

// Position 18: the 18th character of each page that has 18 or more.
constexpr HoverCodeEntry kPosition18[] = {
    // A
    {u"瑷", u"GEPC"}, {u"黯", u"LFOJ"}, {u"獒", u"GQTD"},
    // B
    {u"罢", u"LFCU"}, {u"钣", u"QRCY"}, {u"煲", u"WKSO"}, {u"萆", u"ARTF"}, {u"畀", u"LGJJ"}, {u"弁", u"CAJ"}, {u"勃", u"FPBL"},
    // C
    {u"檫", u"SPWI"}, {u"孱", u"NBBB"}, {u"徜", u"TIMK"}, {u"碜", u"DCDE"}, {u"丞", u"BIGF"}, {u"痴", u"UTDK"}, {u"搐", u"RYXL"},
    // D
    {u"绐", u"XCKG"}, {u"啖", u"KOOY"}, {u"敌", u"TDTY"}, {u"坫", u"FHKG"}, {u"酊", u"SGSH"}, {u"鸫", u"AIQG"}, {u"椟", u"SFND"}, {u"裰", u"PUCC"},
    // E
    {u"遏", u"JQWP"},
    // F
    {u"蕃", u"ATOL"}, {u"费", u"XJMU"}, {u"玢", u"GWVN"}, {u"葑", u"AFFF"}, {u"扶", u"RFWY"},
    // G
    {u"澉", u"INBT"}, {u"杲", u"JSU"}, {u"葛", u"AJQN"}, {u"觥", u"QEIQ"}, {u"彀", u"FPGC"}, {u"辜", u"DUJ"}, {u"跪", u"KHQB"}, {u"蝈", u"JLGY"},
    // H
    {u"捍", u"RJFH"}, {u"颢", u"JYIM"}, {u"涸", u"ILDG"}, {u"珙", u"GAWY"}, {u"户", u"YNE"}, {u"寰", u"PLGE"}, {u"潢", u"IAMW"}, {u"汇", u"IAN"}, {u"镬", u"QAWC"},
    // J
    {u"芰", u"AFCU"}, {u"嘏", u"DNHC"}, {u"笕", u"TMQB"}, {u"礓", u"DGLG"}, {u"角", u"QEJ"}, {u"姐", u"VEGG"}, {u"襟", u"PUSI"}, {u"敬", u"AQKT"}, {u"咎", u"THKF"}, {u"飓", u"MQHW"}, {u"劂", u"DUBJ"},
    // K
    {u"科", u"TUFH"}, {u"夔", u"UHTT"},
    // L
    {u"榄", u"SJTQ"}, {u"耒", u"DII"}, {u"李", u"SBF"}, {u"潋", u"IWGT"}, {u"魉", u"RQCW"}, {u"寮", u"PDUI"}, {u"廪", u"YYLI"}, {u"囹", u"LWYC"}, {u"镏", u"QQYL"}, {u"录", u"VIU"}, {u"膂", u"YTEE"}, {u"泺", u"IQIY"},
    // M
    {u"鞔", u"AFQQ"}, {u"峁", u"MQTB"}, {u"媚", u"VNHG"}, {u"艋", u"TEBL"}, {u"咪", u"KOY"}, {u"抹", u"RGSY"}, {u"苜", u"AHF"},
    // N
    {u"旎", u"YTNX"},
    // P
    {u"蟛", u"JFKE"}, {u"癖", u"UNKU"}, {u"溥", u"IGEF"},
    // Q
    {u"齐", u"YJJ"}, {u"浅", u"IGT"}, {u"蜣", u"JUDN"}, {u"谯", u"YWYO"}, {u"檎", u"SWYC"}, {u"蜻", u"JGEG"}, {u"蚯", u"JRGG"}, {u"取", u"BCY"}, {u"铨", u"QWGG"},
    // R
    {u"铷", u"QVKG"},
    // S
    {u"陕", u"BGUW"}, {u"麝", u"YNJF"}, {u"渗", u"ICDE"}, {u"饰", u"QNTH"}, {u"署", u"LFTJ"}, {u"兕", u"MMGQ"}, {u"涑", u"IGKI"}, {u"睢", u"HWYG"},
    // T
    {u"鲐", u"QGCK"}, {u"炭", u"MDOU"}, {u"溏", u"IYVK"}, {u"逖", u"QTOP"}, {u"恸", u"NFCL"}, {u"柁", u"SPXN"},
    // W
    {u"宛", u"PQBB"}, {u"帷", u"MHWY"}, {u"舞", u"RLGH"},
    // X
    {u"惜", u"NAJG"}, {u"柙", u"SLH"}, {u"献", u"FMUD"}, {u"祥", u"PYUD"}, {u"笑", u"TTDU"}, {u"械", u"SAAH"}, {u"擤", u"RTHJ"}, {u"酗", u"SGQB"}, {u"泫", u"IYXY"}, {u"驯", u"CKH"},
    // Y
    {u"岈", u"MAHT"}, {u"掩", u"RDJN"}, {u"阳", u"BJG"}, {u"爻", u"QQU"}, {u"邺", u"OGBH"}, {u"姨", u"VGXW"}, {u"殷", u"RVNC"}, {u"硬", u"DGJQ"}, {u"壅", u"YXTF"}, {u"诱", u"YTEN"}, {u"嵛", u"MWGJ"}, {u"愿", u"DRIN"}, {u"愠", u"NJLG"},
    // Z
    {u"哳", u"KRRH"}, {u"谵", u"YQDY"}, {u"胀", u"ETAY"}, {u"磔", u"DQAS"}, {u"稹", u"TFHW"}, {u"铮", u"QQVH"}, {u"咫", u"NYKW"}, {u"纣", u"XFY"}, {u"铢", u"QRIY"}, {u"禚", u"PYUO"}, {u"髭", u"DEHX"},
};

// Position 19: the 19th character of each page that has 19 or more.
constexpr HoverCodeEntry kPosition19[] = {
    // A
    {u"暧", u"JEPC"}, {u"聱", u"GQTB"},
    // B
    {u"爸", u"WQCB"}, {u"瘢", u"UTEC"}, {u"鸨", u"XFQG"}, {u"蓓", u"AWUK"}, {u"铋", u"QNTT"}, {u"苄", u"AYHU"}, {u"搏", u"RGEF"},
    // C
    {u"锸", u"QTFV"}, {u"羼", u"NUDD"}, {u"怅", u"NTAY"}, {u"龀", u"HWBX"}, {u"埕", u"FKGG"}, {u"持", u"RFFY"}, {u"触", u"QEJY"},
    // D
    {u"玳", u"GWAY"}, {u"澹", u"IQDY"}, {u"笛", u"TMF"}, {u"巅", u"MFHM"}, {u"牍", u"THGD"}, {u"踱", u"KHYC"},
    // E
    {u"鄂", u"KKFB"},
    // F
    {u"蘩", u"ATXI"}, {u"芾", u"AGMH"}, {u"棼", u"SSWV"}, {u"唪", u"KDWH"}, {u"拂", u"RXJH"},
    // G
    {u"绀", u"XAFG"}, {u"锆", u"QTFK"}, {u"格", u"STKG"}, {u"笱", u"TQKF"}, {u"菇", u"AVDF"}, {u"贵", u"KHGM"},
    // H
    {u"旱", u"JFJ"}, {u"蚝", u"JTFN"}, {u"赫", u"FOFO"}, {u"冱", u"UGXG"}, {u"獾", u"QTAY"}, {u"遑", u"RGPD"}, {u"讳", u"YFNH"}, {u"耠", u"DIWK"},
    // J
    {u"蒺", u"AUTD"}, {u"郏", u"GUWB"}, {u"翦", u"UEJN"}, {u"耩", u"DIFF"}, {u"饺", u"QNUQ"}, {u"戒", u"AAK"}, {u"紧", u"JCXI"}, {u"镜", u"QUJQ"}, {u"就", u"YIDN"}, {u"钜", u"QANG"}, {u"谲", u"YCBK"},
    // K
    {u"壳", u"FPMB"}, {u"隗", u"BRQC"},
    // L
    {u"斓", u"YUGI"}, {u"酹", u"SGEF"}, {u"里", u"JFD"}, {u"濂", u"IYUO"}, {u"缭", u"XDUI"}, {u"懔", u"NYLI"}, {u"泠", u"IWYC"}, {u"锍", u"QYCQ"}, {u"陆", u"BFMH"}, {u"稆", u"TKKG"}, {u"漯", u"ILXI"},
    // M
    {u"泖", u"IQTB"}, {u"莓", u"ATXU"}, {u"艨", u"TEAE"}, {u"嘧", u"KPNM"}, {u"末", u"GSI"}, {u"沐", u"ISY"},
    // N
    {u"慝", u"AADN"},
    // P
    {u"蚍", u"JXXN"}, {u"濮", u"IWOY"},
    // Q
    {u"旗", u"YTAW"}, {u"谴", u"YKHP"}, {u"羟", u"UDCA"}, {u"荞", u"ATDJ"}, {u"锓", u"QVPC"}, {u"罄", u"FNMM"}, {u"蝤", u"JUSG"}, {u"娶", u"BCVF"}, {u"蜷", u"JUDB"},
    // R
    {u"襦", u"PUFJ"},
    // S
    {u"擅", u"RYLG"}, {u"诜", u"YTFQ"}, {u"氏", u"QAV"}, {u"蜀", u"LQJU"}, {u"咝", u"KXXG"}, {u"簌", u"TGKW"},
    // T
    {u"郯", u"OOBH"}, {u"瑭", u"GYVK"}, {u"绨", u"XUXT"}, {u"潼", u"IUJF"}, {u"橐", u"GKHS"},
    // W
    {u"婉", u"VPQB"}, {u"嵬", u"MRQC"}, {u"伍", u"WGG"},
    // X
    {u"熄", u"OTHN"}, {u"硖", u"DGUW"}, {u"县", u"EGCU"}, {u"翔", u"UDNG"}, {u"效", u"UQTY"}, {u"泻", u"IPGG"}, {u"悻", u"NFUF"}, {u"叙", u"WTCY"}, {u"渲", u"IPGG"}, {u"巡", u"VPV"},
    // Y
    {u"迓", u"AHTP"}, {u"眼", u"HVEY"}, {u"仰", u"WQBH"}, {u"吆", u"KXY"}, {u"揶", u"RBBH"}, {u"彝", u"XGOA"}, {u"阴", u"BEG"}, {u"映", u"JMDY"}, {u"墉", u"FYVH"}, {u"又", u"CCCC"}, {u"狳", u"QTWT"}, {u"怨", u"QBNU"}, {u"韫", u"FNHL"},
    // Z
    {u"楂", u"SSJG"}, {u"搌", u"RNAE"}, {u"瘴", u"UUJK"}, {u"赭", u"FOFJ"}, {u"鸩", u"PQQG"}, {u"筝", u"TQVH"}, {u"彘", u"XGXX"}, {u"绉", u"XQVG"}, {u"疰", u"UYGD"}, {u"斫", u"DRH"}, {u"滋", u"IUXX"},
};

// Position 20: the 20th character of each page that has 20 or more.
constexpr HoverCodeEntry kPosition20[] = {
    // A
    {u"砹", u"DAQY"}, {u"螯", u"GQTJ"},
    // B
    {u"菝", u"ARDC"}, {u"癍", u"UGYG"}, {u"褓", u"PUWS"}, {u"呗", u"KMY"}, {u"秕", u"TXXN"}, {u"忭", u"NYHY"}, {u"薄", u"AIGF"},
    // C
    {u"镲", u"QPWI"}, {u"婵", u"VUJF"}, {u"阊", u"UJJD"}, {u"枨", u"STAY"}, {u"匙", u"JGHX"}, {u"处", u"THI"},
    // D
    {u"黛", u"WALO"}, {u"殚", u"GQUF"}, {u"狄", u"QTOY"}, {u"玷", u"GHKG"}, {u"蠹", u"GKHJ"},
    // E
    {u"饿", u"QNTT"},
    // F
    {u"幡", u"MHTL"}, {u"狒", u"QTXJ"}, {u"鲼", u"QGFM"}, {u"沣", u"IDHH"}, {u"辐", u"LGKL"},
    // G
    {u"橄", u"SNBT"}, {u"蛤", u"JWGK"}, {u"篝", u"TFJF"}, {u"咕", u"KDG"}, {u"刽", u"WFCJ"},
    // H
    {u"憾", u"NDGN"}, {u"褐", u"PUJN"}, {u"唿", u"KQRN"}, {u"洹", u"IGJG"}, {u"璜", u"GAMW"}, {u"诲", u"YTXU"}, {u"蠖", u"JAWC"},
    // J
    {u"蕺", u"AKBT"}, {u"葭", u"ANHC"}, {u"趼", u"KHGA"}, {u"糨", u"OXKJ"}, {u"缴", u"XRYT"}, {u"芥", u"AWJJ"}, {u"锦", u"QRMH"}, {u"径", u"TCAG"}, {u"疚", u"UQYI"}, {u"锔", u"QNNK"}, {u"矍", u"HHWC"},
    // K
    {u"咳", u"KYNW"}, {u"蒉", u"AKHM"},
    // L
    {u"罱", u"LFMF"}, {u"鲤", u"QGJF"}, {u"琏", u"GLPY"}, {u"钌", u"QBH"}, {u"遴", u"OQAP"}, {u"绫", u"XFWT"}, {u"鹨", u"NWEG"}, {u"戮", u"NWEA"}, {u"褛", u"PUOV"}, {u"珞", u"GTKG"},
    // M
    {u"瑁", u"GJHG"}, {u"嵋", u"MNHG"}, {u"猕", u"QTXI"}, {u"莫", u"AJDU"}, {u"毪", u"TFNH"},
    // N
    {u"睨", u"HVQN"},
    // P
    {u"蜱", u"JRTF"}, {u"璞", u"GOGY"},
    // Q
    {u"祈", u"PYRH"}, {u"堑", u"LRFF"}, {u"跄", u"KHWB"}, {u"峤", u"MTDJ"}, {u"螓", u"JDWT"}, {u"箐", u"TGEF"}, {u"裘", u"FIYE"}, {u"龋", u"HWBY"}, {u"筌", u"TWGF"},
    // R
    {u"颥", u"FDMM"},
    // S
    {u"赡", u"MQDY"}, {u"谂", u"YWYN"}, {u"市", u"YMHJ"}, {u"黍", u"TWIU"}, {u"汜", u"INN"}, {u"觫", u"QEGI"},
    // T
    {u"昙", u"JFCU"}, {u"樘", u"SIPF"}, {u"缇", u"XJGH"}, {u"砼", u"DWAG"}, {u"砣", u"DPXN"},
    // W
    {u"万", u"DNV"}, {u"猥", u"QTLE"}, {u"侮", u"WTXU"},
    // X
    {u"烯", u"OQDH"}, {u"瘕", u"UNHC"}, {u"腺", u"ERIY"}, {u"想", u"SHNU"}, {u"哓", u"KATQ"}, {u"谢", u"YTMF"}, {u"硎", u"DGAJ"}, {u"旭", u"VJD"}, {u"漩", u"IYTH"}, {u"汛", u"INFH"},
    // Y
    {u"砑", u"DAHT"}, {u"衍", u"TIFH"}, {u"养", u"UDYJ"}, {u"崾", u"MSVG"}, {u"晔", u"JWXF"}, {u"椅", u"SDSK"}, {u"吟", u"KWYN"}, {u"嬴", u"YNKY"}, {u"慵", u"NYVH"}, {u"幼", u"XLN"}, {u"馀", u"QNWT"}, {u"院", u"BPFQ"}, {u"氲", u"RNJL"},
    // Z
    {u"砟", u"DTHF"}, {u"旃", u"YTMY"}, {u"障", u"BUJH"}, {u"箴", u"TDGT"}, {u"骘", u"BHIC"}, {u"胄", u"MEF"}, {u"瘃", u"UEYI"}, {u"镯", u"QLQJ"}, {u"淄", u"IVLG"},
};

// Position 21: the 21st character of each page that has 21 or more.
constexpr HoverCodeEntry kPosition21[] = {
    // A
    {u"锿", u"QYEY"}, {u"鏊", u"GQTQ"},
    // B
    {u"茇", u"ADCU"}, {u"舨", u"TERC"}, {u"趵", u"KHQY"}, {u"悖", u"NFPB"}, {u"裨", u"PURF"}, {u"汴", u"IYHY"}, {u"铂", u"QRG"},
    // C
    {u"衩", u"PUCY"}, {u"骣", u"CNBB"}, {u"娼", u"VJJG"}, {u"柽", u"SCFG"}, {u"池", u"IBN"}, {u"亍", u"FHK"},
    // D
    {u"赕", u"MOOY"}, {u"涤", u"ITSY"}, {u"钿", u"QLG"}, {u"笃", u"TCF"},
    // E
    {u"噩", u"GKKK"},
    // F
    {u"梵", u"SSMY"}, {u"悱", u"NDJD"}, {u"鼢", u"VNUV"}, {u"砜", u"DMQY"}, {u"幅", u"MHGL"},
    // G
    {u"旰", u"JFH"}, {u"阁", u"UTKD"}, {u"鞲", u"AFFF"}, {u"箍", u"TRAH"}, {u"匦", u"ALVV"},
    // H
    {u"悍", u"NJFH"}, {u"鹤", u"PWYG"}, {u"囫", u"LQRE"}, {u"浣", u"IPFQ"}, {u"肓", u"YNEF"}, {u"绘", u"XWFC"},
    // J
    {u"掎", u"RDSK"}, {u"浃", u"IGUW"}, {u"踺", u"KHVP"}, {u"豇", u"GKUA"}, {u"绞", u"XUQY"}, {u"界", u"LWJJ"}, {u"仅", u"WCY"}, {u"痉", u"UCAD"}, {u"僦", u"WYIN"}, {u"窭", u"PWOV"}, {u"蕨", u"ADUW"},
    // K
    {u"可", u"SKD"}, {u"揆", u"RWGD"},
    // L
    {u"镧", u"QUGI"}, {u"礼", u"PYNN"}, {u"楝", u"SGLI"}, {u"鹩", u"DUJG"}, {u"檩", u"SYLI"}, {u"瓴", u"WYCN"}, {u"鎏", u"IYCQ"}, {u"垆", u"FHNT"}, {u"椤", u"SLQY"},
    // M
    {u"昴", u"JQTB"}, {u"猸", u"QTNH"}, {u"汩", u"IJG"}, {u"墨", u"LFOF"}, {u"钼", u"QHG"},
    // N
    {u"铌", u"QNXN"},
    // P
    {u"貔", u"EETX"}, {u"氆", u"TFNJ"},
    // Q
    {u"祁", u"PYBH"}, {u"嵌", u"MAFW"}, {u"愀", u"NTOY"}, {u"衾", u"WYNE"}, {u"謦", u"FNMY"}, {u"糗", u"OTHD"}, {u"趣", u"FHBC"}, {u"鬈", u"DEUB"},
    // S
    {u"膳", u"EUDK"}, {u"渖", u"IPJH"}, {u"恃", u"NFFY"}, {u"鼠", u"VNUN"}, {u"泗", u"ILG"}, {u"稣", u"QGTY"},
    // T
    {u"忐", u"HNU"}, {u"铴", u"QINR"}, {u"鹈", u"UXHG"}, {u"铊", u"QPXN"},
    // W
    {u"腕", u"EPQB"}, {u"猬", u"QTLE"}, {u"坞", u"FQNG"},
    // X
    {u"溪", u"IEXD"}, {u"罅", u"RMHH"}, {u"馅", u"QNQV"}, {u"响", u"KTMK"}, {u"崤", u"MQDE"}, {u"屑", u"NIED"}, {u"序", u"YCBK"}, {u"璇", u"GYTH"}, {u"训", u"YKH"},
    // Y
    {u"睚", u"HDFF"}, {u"演", u"IPGW"}, {u"烊", u"OUDH"}, {u"徭", u"TERM"}, {u"烨", u"OWXF"}, {u"蚁", u"JYQY"}, {u"银", u"QVEY"}, {u"瀛", u"IYNY"}, {u"镛", u"QYVH"}, {u"攸", u"WHTY"}, {u"余", u"WTU"}, {u"垸", u"FPFQ"}, {u"熨", u"NFIO"},
    // Z
    {u"痄", u"UTHF"}, {u"仉", u"WMN"}, {u"斟", u"ADWF"}, {u"栉", u"SABH"}, {u"籀", u"TRQL"}, {u"竺", u"TFF"}, {u"孜", u"BTY"},
};

// Position 22: the 22nd character of each page that has 22 or more.
constexpr HoverCodeEntry kPosition22[] = {
    // A
    {u"鳌", u"GQTG"},
    // B
    {u"岜", u"MCB"}, {u"龅", u"HWBN"}, {u"碚", u"DUKG"}, {u"嬖", u"NKUV"}, {u"缏", u"XWGQ"}, {u"箔", u"TIRF"},
    // C
    {u"觇", u"HKMQ"}, {u"嫦", u"VIPH"}, {u"塍", u"EUDF"}, {u"迟", u"NYPI"}, {u"刍", u"QVF"},
    // D
    {u"眈", u"HPQN"}, {u"翟", u"NWYF"}, {u"癜", u"UNAC"}, {u"髑", u"MELJ"},
    // E
    {u"谔", u"YKKN"},
    // F
    {u"燔", u"OTOL"}, {u"淝", u"IECN"}, {u"氟", u"RNXJ"},
    // G
    {u"矸", u"DFH"}, {u"隔", u"BGKH"}, {u"估", u"WDG"}, {u"刿", u"MQJH"},
    // H
    {u"焊", u"OJFH"}, {u"贺", u"LKMU"}, {u"岵", u"MDG"}, {u"漶", u"IKKN"}, {u"癀", u"UAMW"}, {u"诙", u"YDOY"},
    // J
    {u"叽", u"KMN"}, {u"岬", u"MLH"}, {u"鲣", u"QGJF"}, {u"绛", u"XTAH"}, {u"剿", u"VJSJ"}, {u"借", u"WAJG"}, {u"谨", u"YAKG"}, {u"靖", u"UGEG"}, {u"啾", u"KTOY"}, {u"裾", u"PUND"}, {u"噱", u"KHAE"},
    // K
    {u"渴", u"IJQN"}, {u"喹", u"KDFF"},
    // L
    {u"褴", u"PUJL"}, {u"莉", u"ATJJ"}, {u"殓", u"GQWI"}, {u"辚", u"LOQH"}, {u"聆", u"BWYC"}, {u"撸", u"RQGJ"}, {u"脶", u"EKMW"},
    // M
    {u"牦", u"TRTN"}, {u"湄", u"INHG"}, {u"宓", u"PNTR"}, {u"默", u"LFOD"},
    // N
    {u"鲵", u"QGVQ"},
    // P
    {u"砒", u"DXXN"}, {u"镤", u"QOGY"},
    // Q
    {u"骑", u"CDSK"}, {u"欠", u"QWU"}, {u"憔", u"NWYO"}, {u"鲭", u"QGGE"}, {u"鳅", u"QGTO"}, {u"去", u"FCU"},
    // S
    {u"善", u"UDUK"}, {u"椹", u"SADN"}, {u"室", u"PGCF"}, {u"属", u"NTKY"}, {u"澌", u"IADR"},
    // T
    {u"钽", u"QJGG"}, {u"镗", u"QIPF"}, {u"醍", u"SGJH"}, {u"箨", u"TRCH"},
    // W
    {u"剜", u"PQBJ"}, {u"闱", u"UFNH"}, {u"戊", u"DNYT"},
    // X
    {u"汐", u"IQY"}, {u"黠", u"LFOK"}, {u"羡", u"UGUW"}, {u"享", u"YBF"}, {u"潇", u"IAVJ"}, {u"偕", u"WXXR"}, {u"畜", u"YXLF"}, {u"楦", u"SPGG"}, {u"讯", u"YNFH"},
    // Y
    {u"垭", u"FGOG"}, {u"艳", u"DHQC"}, {u"恙", u"UGNU"}, {u"幺", u"XNNY"}, {u"铘", u"QAHB"}, {u"倚", u"WDSK"}, {u"淫", u"IETF"}, {u"郢", u"KGBH"}, {u"鳙", u"QGYH"}, {u"侑", u"WDEG"}, {u"饫", u"QNTD"}, {u"塬", u"FDRI"}, {u"殒", u"GQKM"},
    // Z
    {u"蚱", u"JTHF"}, {u"鄣", u"UJBH"}, {u"甄", u"SFGN"}, {u"枳", u"SKWY"}, {u"酎", u"SGFY"}, {u"箸", u"TFTJ"}, {u"紫", u"HXXI"},
};

// Position 23: the 23rd character of each page that has 23 or more.
constexpr HoverCodeEntry kPosition23[] = {
    // A
    {u"鏖", u"YNJQ"},
    // B
    {u"灞", u"IFAE"}, {u"鹎", u"RTFG"}, {u"筚", u"TXXF"}, {u"煸", u"OYNA"}, {u"伯", u"WRG"},
    // C
    {u"禅", u"PYUF"}, {u"昶", u"YNIJ"}, {u"瞠", u"HIPF"}, {u"弛", u"XBN"}, {u"怵", u"NSYY"},
    // D
    {u"疸", u"UJGD"}, {u"嘀", u"KUMD"}, {u"癫", u"UFHM"}, {u"黩", u"LFOD"},
    // E
    {u"垩", u"GOGF"},
    // F
    {u"畈", u"LRCY"}, {u"妃", u"VNN"}, {u"符", u"TWFU"},
    // G
    {u"疳", u"UAFD"}, {u"铬", u"QTKG"}, {u"沽", u"IDG"}, {u"庋", u"YFCI"},
    // H
    {u"汗", u"IFH"}, {u"诃", u"YSKG"}, {u"猢", u"QTDE"}, {u"逭", u"PNHP"}, {u"蟥", u"JAMW"}, {u"茴", u"ALKF"},
    // J
    {u"咭", u"KFKG"}, {u"迦", u"LKPD"}, {u"鞯", u"AFAB"}, {u"教", u"FTBT"}, {u"介", u"WJJ"}, {u"进", u"FJPK"}, {u"竟", u"UJQB"}, {u"阄", u"UQJN"}, {u"醵", u"SGHE"}, {u"崛", u"MNBM"},
    // K
    {u"克", u"DQB"}, {u"喟", u"KLEG"},
    // L
    {u"荔", u"ALLL"}, {u"臁", u"EYUO"}, {u"膦", u"EOQH"}, {u"蛉", u"JWYC"}, {u"噜", u"KQGJ"}, {u"镙", u"QLXI"},
    // M
    {u"耄", u"FTXN"}, {u"楣", u"SNHG"}, {u"弭", u"XBG"}, {u"漠", u"IAJD"},
    // P
    {u"霹", u"FNKU"}, {u"镨", u"QUOJ"},
    // Q
    {u"起", u"FHNV"}, {u"歉", u"UVOW"}, {u"樵", u"SWYO"}, {u"黥", u"LFOI"}, {u"鼽", u"THLV"}, {u"诎", u"YBMH"},
    // S
    {u"汕", u"IMH"}, {u"胂", u"EJHH"}, {u"视", u"PYMQ"}, {u"术", u"SYI"}, {u"姒", u"VNYW"},
    // T
    {u"锬", u"QOOY"}, {u"耥", u"DIIK"}, {u"酡", u"SGPX"},
    // W
    {u"芄", u"AVYU"}, {u"沩", u"IYLY"}, {u"雾", u"FTLB"},
    // X
    {u"犀", u"NIRH"}, {u"宪", u"PTFQ"}, {u"项", u"ADMY"}, {u"逍", u"IEPD"}, {u"亵", u"YRVE"}, {u"恤", u"NTLG"}, {u"暄", u"JPGG"}, {u"逊", u"BIPI"},
    // Y
    {u"揠", u"RAJV"}, {u"堰", u"FAJV"}, {u"炀", u"ONRT"}, {u"珧", u"GIQN"}, {u"已", u"NNNN"}, {u"饮", u"QNQW"}, {u"茔", u"APFF"}, {u"邕", u"VKCB"}, {u"莠", u"ATEB"}, {u"阈", u"UAKG"}, {u"掾", u"RXEY"}, {u"昀", u"JQUG"},
    // Z
    {u"齄", u"THLG"}, {u"幛", u"MHUJ"}, {u"枕", u"SPQN"}, {u"栀", u"SRGB"}, {u"碡", u"DGXU"}, {u"舳", u"TEMG"}, {u"仔", u"WBG"},
};

// Position 24: the 24th character of each page that has 24 or more.
constexpr HoverCodeEntry kPosition24[] = {
    // B
    {u"钯", u"QCN"}, {u"褙", u"PUUE"}, {u"箅", u"TLGJ"}, {u"砭", u"DTPY"}, {u"帛", u"RMHJ"},
    // C
    {u"蟾", u"JQDY"}, {u"氅", u"IMKN"}, {u"铖", u"QDNT"}, {u"耻", u"BHG"}, {u"憷", u"NSSH"},
    // D
    {u"瘅", u"UUJF"}, {u"嫡", u"VUMD"}, {u"簟", u"TSJJ"},
    // E
    {u"苊", u"ADBB"},
    // F
    {u"蹯", u"KHTL"}, {u"绯", u"XDJD"}, {u"伏", u"WDY"},
    // G
    {u"酐", u"SGFH"}, {u"个", u"WHJ"}, {u"孤", u"BRCY"}, {u"宄", u"PVB"},
    // H
    {u"汉", u"ICY"}, {u"劾", u"YNTL"}, {u"怙", u"NDG"}, {u"锾", u"QEFC"}, {u"篁", u"TRGF"}, {u"荟", u"AWFC"},
    // J
    {u"哜", u"KYJH"}, {u"珈", u"GLKG"}, {u"歼", u"GQTF"}, {u"酵", u"SGFB"}, {u"疥", u"UWJK"}, {u"靳", u"AFRH"}, {u"竞", u"UKQB"}, {u"柩", u"SAQY"}, {u"踽", u"KHTY"}, {u"獗", u"QTDW"},
    // K
    {u"刻", u"YNTJ"}, {u"愦", u"NKHM"},
    // L
    {u"吏", u"GKQI"}, {u"裢", u"PULP"}, {u"瞵", u"HOQH"}, {u"翎", u"WYCN"}, {u"泸", u"IHNT"}, {u"瘰", u"ULXI"},
    // M
    {u"旄", u"YTTN"}, {u"镅", u"QNHG"}, {u"脒", u"EOY"}, {u"寞", u"PAJD"},
    // P
    {u"批", u"RXXN"}, {u"蹼", u"KHOY"},
    // Q
    {u"岂", u"MNB"}, {u"倩", u"WGEG"}, {u"硗", u"DATQ"}, {u"劬", u"QKLN"},
    // S
    {u"扇", u"YNND"}, {u"哂", u"KSG"}, {u"试", u"YAAG"}, {u"述", u"SYPI"}, {u"驷", u"CLG"},
    // T
    {u"镡", u"QSJH"}, {u"螗", u"JYVK"}, {u"跎", u"KHPX"},
    // W
    {u"莞", u"APFQ"}, {u"洧", u"IDEG"}, {u"晤", u"JGKG"},
    // X
    {u"檄", u"SRYT"}, {u"陷", u"BQVG"}, {u"巷", u"AWNB"}, {u"骁", u"CATQ"}, {u"勰", u"LLLN"}, {u"絮", u"VKXI"}, {u"炫", u"OYXY"}, {u"迅", u"NFPK"},
    // Y
    {u"娅", u"VGOG"}, {u"燕", u"AUKO"}, {u"鞅", u"AFMD"}, {u"杳", u"SJF"}, {u"乙", u"NNLL"}, {u"尹", u"VTE"}, {u"荥", u"APIU"}, {u"饔", u"YXTE"}, {u"莜", u"AWHT"}, {u"鬻", u"XOXH"}, {u"圜", u"LLGE"},
    // Z
    {u"嶂", u"MUJH"}, {u"疹", u"UWEE"}, {u"桎", u"SGCF"}, {u"躅", u"KHLJ"}, {u"籽", u"OBG"},
};

// Position 25: the 25th character of each page that has 25 or more.
constexpr HoverCodeEntry kPosition25[] = {
    // B
    {u"鲅", u"QGDC"}, {u"鐾", u"NKUQ"}, {u"篦", u"TTLX"}, {u"碥", u"DYNA"}, {u"舶", u"TERG"},
    // C
    {u"躔", u"KHYF"}, {u"鲳", u"QGJJ"}, {u"裎", u"PUKG"}, {u"齿", u"HWBJ"}, {u"绌", u"XBMH"},
    // D
    {u"聃", u"BMFG"}, {u"抵", u"RQAY"}, {u"踮", u"KHYK"},
    // E
    {u"莪", u"ATRT"},
    // F
    {u"榧", u"SADD"}, {u"俘", u"WEBG"},
    // G
    {u"各", u"TKF"}, {u"姑", u"VDG"}, {u"妫", u"VYLY"},
    // H
    {u"邗", u"FBH"}, {u"壑", u"HPGF"}, {u"惚", u"NQRN"}, {u"鲩", u"QGPQ"}, {u"鳇", u"QGRG"}, {u"蕙", u"AGJN"},
    // J
    {u"唧", u"KVCB"}, {u"戛", u"DHAR"}, {u"监", u"JTYL"}, {u"轿", u"LTDJ"}, {u"诫", u"YAAH"}, {u"晋", u"GOGJ"}, {u"净", u"UQVH"}, {u"桕", u"SVG"}, {u"龃", u"HWBG"}, {u"孓", u"BYI"},
    // K
    {u"客", u"PTKF"}, {u"逵", u"FWFP"},
    // L
    {u"栗", u"SSU"}, {u"裣", u"PUWI"}, {u"粼", u"OQAB"}, {u"鲮", u"QGFT"}, {u"渌", u"IVIY"}, {u"雒", u"TKWY"},
    // M
    {u"懋", u"SCBN"}, {u"鹛", u"NHQG"}, {u"祢", u"PYQI"}, {u"陌", u"BDJG"},
    // P
    {u"披", u"RHCY"},
    // Q
    {u"乞", u"TNB"}, {u"佥", u"WGIF"}, {u"跷", u"KHAQ"}, {u"蕖", u"AIAS"},
    // S
    {u"缮", u"XUDK"}, {u"矧", u"TDXH"}, {u"谥", u"YUWL"}, {u"树", u"SCFY"}, {u"缌", u"XLNY"},
    // T
    {u"覃", u"SJJ"}, {u"螳", u"JIPF"}, {u"鼍", u"KKLN"},
    // W
    {u"菀", u"APQB"}, {u"涠", u"ILFH"}, {u"物", u"TRQR"},
    // X
    {u"袭", u"DXYE"}, {u"限", u"BVEY"}, {u"橡", u"SQJE"}, {u"绡", u"XIEG"}, {u"燮", u"OYOC"}, {u"婿", u"VNHE"}, {u"煊", u"OPGG"}, {u"巽", u"NNAW"},
    // Y
    {u"桠", u"SGOG"}, {u"厌", u"DDI"}, {u"轺", u"LVKG"}, {u"矣", u"CTDU"}, {u"引", u"XHH"}, {u"滢", u"IAPY"}, {u"喁", u"KJMY"}, {u"卣", u"HLNF"}, {u"妪", u"VAQY"}, {u"沅", u"IFQN"},
    // Z
    {u"诊", u"YWET"}, {u"轵", u"LKWY"}, {u"麈", u"YNJG"}, {u"子", u"BBBB"},
};

// Position 26: the 26th character of each page that has 26 or more.
constexpr HoverCodeEntry kPosition26[] = {
    // B
    {u"魃", u"RQCC"}, {u"鞴", u"AFAE"}, {u"舭", u"TEXX"}, {u"窆", u"PWTP"}, {u"脖", u"EFPB"},
    // C
    {u"侈", u"WQQY"}, {u"杵", u"STFH"},
    // D
    {u"箪", u"TUJF"}, {u"底", u"YQAY"},
    // E
    {u"萼", u"AKKN"},
    // F
    {u"腓", u"EDJD"}, {u"服", u"EBCY"},
    // G
    {u"鬲", u"GKMH"}, {u"鼓", u"FKUC"}, {u"炅", u"JOU"},
    // H
    {u"菡", u"ABIB"}, {u"嗬", u"KAWK"}, {u"浒", u"IYTF"}, {u"鬟", u"DELE"}, {u"咴", u"KDOY"},
    // J
    {u"岌", u"MEYU"}, {u"胛", u"ELH"}, {u"坚", u"JCFF"}, {u"较", u"LUQY"}, {u"届", u"NMD"}, {u"禁", u"SSFI"}, {u"刭", u"CAJH"}, {u"鸠", u"VQYG"}, {u"雎", u"EGWY"}, {u"珏", u"GGYY"},
    // K
    {u"课", u"YJSY"}, {u"暌", u"JWGD"},
    // L
    {u"丽", u"GMYY"}, {u"漉", u"IYNX"},
    // M
    {u"瞀", u"CBTH"}, {u"敉", u"OTY"}, {u"沫", u"IGSY"},
    // P
    {u"劈", u"NKUV"},
    // Q
    {u"企", u"WHF"}, {u"阡", u"BTFH"}, {u"鞒", u"AFTJ"}, {u"磲", u"DIAS"},
    // S
    {u"剡", u"OOJH"}, {u"埘", u"FJFY"}, {u"束", u"GKII"}, {u"祀", u"PYNN"},
    // T
    {u"羰", u"UDMO"},
    // W
    {u"纨", u"XVYY"}, {u"浼", u"IQKQ"}, {u"勿", u"QRE"},
    // X
    {u"席", u"YAMH"}, {u"线", u"XGT"}, {u"像", u"WQJE"}, {u"枭", u"QYNS"}, {u"薤", u"AGQG"}, {u"绪", u"XFTJ"}, {u"碹", u"DPGG"}, {u"埙", u"FKMY"},
    // Y
    {u"氩", u"RNGG"}, {u"砚", u"DMQN"}, {u"曜", u"JNWY"}, {u"以", u"C"}, {u"吲", u"KXHH"}, {u"潆", u"IAPI"}, {u"尢", u"DNV"}, {u"妤", u"VCBH"}, {u"媛", u"VEFC"},
    // Z
    {u"震", u"FDFE"}, {u"轾", u"LGCF"}, {u"珠", u"GRIY"}, {u"滓", u"IPUH"},
};

// Position 27: the 27th character of each page that has 27 or more.
constexpr HoverCodeEntry kPosition27[] = {
    // B
    {u"襞", u"NKUE"}, {u"膊", u"EGEF"},
    // C
    {u"尺", u"NYI"}, {u"楮", u"SFTJ"},
    // D
    {u"地", u"F"},
    // E
    {u"呃", u"KDBN"},
    // F
    {u"斐", u"DJDY"}, {u"浮", u"IEBG"},
    // G
    {u"仡", u"WTNN"}, {u"古", u"DGHG"}, {u"晷", u"JTHK"},
    // H
    {u"撖", u"RNBT"}, {u"阖", u"UFCL"}, {u"滹", u"IHAH"}, {u"哕", u"KMQY"},
    // J
    {u"嵴", u"MIWE"}, {u"恝", u"DHVN"}, {u"尖", u"IDU"}, {u"叫", u"KNHH"}, {u"偈", u"WJQN"}, {u"近", u"RPK"}, {u"儆", u"WAQT"}, {u"鞫", u"AFQY"}, {u"桷", u"SQEH"},
    // K
    {u"嗑", u"KFCL"}, {u"睽", u"HWGD"},
    // L
    {u"厉", u"DDNV"}, {u"逯", u"VIPI"},
    // M
    {u"糸", u"XIU"}, {u"谟", u"YAJD"},
    // P
    {u"琵", u"GGXX"},
    // Q
    {u"启", u"YNKD"}, {u"芡", u"AQWU"}, {u"蘧", u"AHAP"},
    // S
    {u"讪", u"YMH"}, {u"莳", u"AJFU"}, {u"戍", u"DYNT"}, {u"锶", u"QLNY"},
    // T
    {u"醣", u"SGYK"},
    // W
    {u"绾", u"XPNN"}, {u"逶", u"TVPD"}, {u"务", u"TLB"},
    // X
    {u"蜥", u"JSRH"}, {u"冼", u"UTFQ"}, {u"象", u"QJEU"}, {u"枵", u"SKGN"}, {u"撷", u"RFKM"}, {u"续", u"XFND"}, {u"蕈", u"ASJJ"},
    // Y
    {u"痖", u"UGOG"}, {u"雁", u"DWWY"}, {u"肴", u"QDEF"}, {u"艺", u"ANB"}, {u"隐", u"BQVN"}, {u"莺", u"APQG"}, {u"莸", u"AQTN"}, {u"纡", u"XGFH"}, {u"瑗", u"GEFC"},
    // Z
    {u"振", u"RDFE"}, {u"贽", u"RVYM"}, {u"株", u"SRIY"}, {u"自", u"THD"},
};

// Position 28: the 28th character of each page that has 28 or more.
constexpr HoverCodeEntry kPosition28[] = {
    // B
    {u"跸", u"KHXF"}, {u"渤", u"IFPL"},
    // C
    {u"赤", u"FOU"}, {u"除", u"BWTY"},
    // D
    {u"蒂", u"AUPH"},
    // E
    {u"愕", u"NKKN"},
    // F
    {u"扉", u"YNDD"}, {u"涪", u"IUKG"},
    // G
    {u"哿", u"LKSK"}, {u"蛊", u"JLF"},
    // H
    {u"瀚", u"IFJN"}, {u"琥", u"GHAM"}, {u"喙", u"KXEY"},
    // J
    {u"洎", u"ITHG"}, {u"铗", u"QGUW"}, {u"笺", u"TGR"}, {u"窖", u"PWTK"}, {u"讦", u"YFH"}, {u"烬", u"ONYU"}, {u"阱", u"BFJH"}, {u"桔", u"SFKG"},
    // K
    {u"岢", u"MSKF"},
    // L
    {u"励", u"DDNL"}, {u"璐", u"GKHK"},
    // M
    {u"縻", u"YSSI"}, {u"茉", u"AGSU"},
    // P
    {u"啤", u"KRTF"},
    // Q
    {u"契", u"DHVD"}, {u"荨", u"AVFU"}, {u"岖", u"MAQY"},
    // S
    {u"鄯", u"UDUB"}, {u"蓍", u"AFTJ"}, {u"竖", u"JCUF"}, {u"鸶", u"XXGG"},
    // W
    {u"娓", u"VNTN"}, {u"悟", u"NGKG"},
    // X
    {u"习", u"NUD"}, {u"苋", u"AMQB"}, {u"向", u"TMKD"}, {u"蛸", u"JIEG"}, {u"獬", u"QTQH"}, {u"诩", u"YNG"}, {u"薰", u"ATGO"},
    // Y
    {u"琊", u"GAHB"}, {u"赝", u"DWWM"}, {u"铫", u"QIQN"}, {u"抑", u"RQBH"}, {u"印", u"QGBH"}, {u"萦", u"APXI"}, {u"呦", u"KXLN"}, {u"瑜", u"GWGJ"}, {u"橼", u"SXXE"},
    // Z
    {u"镇", u"QFHW"}, {u"胝", u"EQAY"}, {u"蛛", u"JRIY"}, {u"渍", u"IGMY"},
};

// Position 29: the 29th character of each page that has 29 or more.
constexpr HoverCodeEntry kPosition29[] = {
    // B
    {u"髀", u"MERF"}, {u"泊", u"IRG"},
    // C
    {u"驰", u"CBN"},
    // D
    {u"第", u"TXHT"},
    // E
    {u"屙", u"NBSK"},
    // F
    {u"镄", u"QXJM"}, {u"福", u"PYGL"},
    // G
    {u"圪", u"FTNN"}, {u"骨", u"MEF"},
    // H
    {u"槲", u"SQEF"}, {u"隳", u"BDAN"},
    // J
    {u"屐", u"NTFC"}, {u"镓", u"QPEY"}, {u"间", u"UJD"}, {u"佼", u"WUQY"}, {u"拮", u"RFKG"}, {u"浸", u"IVPC"}, {u"菁", u"AGEF"}, {u"鞠", u"AFQO"},
    // K
    {u"恪", u"NTKG"},
    // L
    {u"砾", u"DQIY"}, {u"栌", u"SHNT"},
    // M
    {u"麋", u"YNJO"}, {u"蓦", u"AJDC"},
    // P
    {u"脾", u"ERTF"},
    // Q
    {u"砌", u"DAVN"}, {u"掮", u"RYNE"}, {u"衢", u"THHH"},
    // S
    {u"埏", u"FTHP"}, {u"弑", u"QSAA"}, {u"墅", u"JFCF"}, {u"耜", u"DINN"},
    // W
    {u"玮", u"GFNH"}, {u"误", u"YKGD"},
    // X
    {u"媳", u"VTHN"}, {u"莶", u"AWGI"}, {u"芗", u"AXTR"}, {u"筱", u"TWHT"}, {u"廨", u"YQEH"}, {u"勖", u"JHLN"}, {u"獯", u"QTTO"},
    // Y
    {u"唁", u"KYG"}, {u"鹞", u"ERMG"}, {u"易", u"JQRR"}, {u"胤", u"TXEN"}, {u"蓥", u"APQF"}, {u"囿", u"LDED"}, {u"昱", u"JUF"}, {u"爰", u"EFTC"},
    // Z
    {u"阵", u"BLH"}, {u"膣", u"EPWF"}, {u"朱", u"RII"}, {u"字", u"PBF"},
};

}  // namespace

// Slot i holds position 10 + i, so HoverCodesAt reads position 12 from slot 2, which views
// kPosition12. Each span takes its length from its array, so lists of different sizes need no
// separate count. constinit fixes the table at static initialization, before any dynamic
// initializer runs. The entries must stay in ascending position order; otherwise a button would
// search another position's list and could report a wrong code or none.
constinit const std::span<const HoverCodeEntry> kHoverCodes10To29[20] = {
    kPosition10, kPosition11, kPosition12, kPosition13, kPosition14,
    kPosition15, kPosition16, kPosition17, kPosition18, kPosition19,
    kPosition20, kPosition21, kPosition22, kPosition23, kPosition24,
    kPosition25, kPosition26, kPosition27, kPosition28, kPosition29,
};

}  // namespace wubi::data
