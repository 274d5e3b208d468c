// The hover codes of character positions 30 to 103.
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

// Position 30: the 30th character of each page that has 30 or more.
constexpr HoverCodeEntry kPosition30[] = {
    {u"逼", u"GKLP"}, {u"驳", u"CQQY"}, {u"翅", u"FCND"}, {u"帝", u"UPMH"}, {u"婀", u"VBSK"}, {u"袱", u"PUWD"}, {u"塥", u"FGKH"}, {u"谷", u"WWKF"},
    {u"轷", u"LTUH"}, {u"洄", u"ILKG"}, {u"骥", u"CUXW"}, {u"痂", u"ULKD"}, {u"煎", u"UEJO"}, {u"僬", u"WWYO"}, {u"喈", u"KXXR"}, {u"尽", u"NYUU"},
    {u"獍", u"QTUQ"}, {u"拘", u"RQKG"}, {u"溘", u"IFCL"}, {u"历", u"DLV"}, {u"橹", u"SQGJ"}, {u"沔", u"IGHN"}, {u"馍", u"QNAD"}, {u"疲", u"UHCI"},
    {u"器", u"KKDK"}, {u"悭", u"NJCF"}, {u"阒", u"UHDI"}, {u"芟", u"AMCU"}, {u"贳", u"ANMU"}, {u"庶", u"YAOI"}, {u"蛳", u"JJGH"}, {u"韪", u"JGHH"},
    {u"兀", u"GQV"}, {u"喜", u"FKUK"}, {u"藓", u"AQGD"}, {u"葙", u"ASHF"}, {u"箫", u"TVIJ"}, {u"渫", u"IANS"}, {u"蓿", u"APWJ"}, {u"彦", u"UTER"},
    {u"繇", u"ERMI"}, {u"邑", u"KCB"}, {u"鄞", u"AKGB"}, {u"撄", u"RMMV"}, {u"宥", u"PDEF"}, {u"觎", u"WGEQ"}, {u"眢", u"QBHF"}, {u"圳", u"FKH"},
    {u"祉", u"PYHG"}, {u"诛", u"YRIY"}, {u"谘", u"YUQK"},
};

// Position 31: the 31st character of each page that has 31 or more.
constexpr HoverCodeEntry kPosition31[] = {
    {u"鼻", u"THLJ"}, {u"孛", u"FPBF"}, {u"斥", u"RYI"}, {u"弟", u"UXHT"}, {u"弗", u"XJK"}, {u"嗝", u"KGKH"}, {u"股", u"EMCY"}, {u"觳", u"FPGC"},
    {u"浍", u"IWFC"}, {u"畿", u"XXAL"}, {u"蛱", u"JGUW"}, {u"兼", u"UVOU"}, {u"艽", u"AVB"}, {u"嗟", u"KUDA"}, {u"劲", u"CALN"}, {u"憬", u"NJYI"},
    {u"狙", u"QTEG"}, {u"骒", u"CJSY"}, {u"利", u"TJH"}, {u"轳", u"LHNT"}, {u"湎", u"IDMD"}, {u"嫫", u"VAJD"}, {u"皮", u"HCI"}, {u"气", u"RNB"},
    {u"慊", u"NUVO"}, {u"璩", u"GHAE"}, {u"潸", u"ISSE"}, {u"炻", u"ODG"}, {u"数", u"OVTY"}, {u"笥", u"TNGK"}, {u"軎", u"GJFK"}, {u"仵", u"WTFH"},
    {u"铣", u"QTFQ"}, {u"岘", u"MMQN"}, {u"瀣", u"IHQG"}, {u"洫", u"ITLG"}, {u"焰", u"OQVG"}, {u"鳐", u"QGEM"}, {u"屹", u"MTNN"}, {u"垠", u"FVEY"},
    {u"璎", u"GMMV"}, {u"柚", u"SMG"}, {u"腴", u"EVWY"}, {u"鸢", u"AQYG"}, {u"缜", u"XFHW"}, {u"祗", u"PYQY"}, {u"逐", u"EPI"}, {u"嵫", u"MUXX"},
};

// Position 32: the 32nd character of each page that has 32 or more.
constexpr HoverCodeEntry kPosition32[] = {
    {u"比", u"XXN"}, {u"亳", u"YPTA"}, {u"炽", u"OKWY"}, {u"递", u"UXHP"}, {u"甫", u"GEHY"}, {u"故", u"DTY"}, {u"烀", u"OTUH"}, {u"彗", u"DHDV"},
    {u"玑", u"GMN"}, {u"笳", u"TLKF"}, {u"肩", u"YNED"}, {u"茭", u"AUQU"}, {u"婕", u"VGVH"}, {u"卺", u"BIGB"}, {u"泾", u"ICAG"}, {u"疽", u"UEGD"},
    {u"缂", u"XAFH"}, {u"傈", u"WSSY"}, {u"辂", u"LTKG"}, {u"渑", u"IKJN"}, {u"匹", u"AQV"}, {u"迄", u"TNPV"}, {u"骞", u"PFJC"}, {u"觑", u"HAOQ"},
    {u"姗", u"VMMG"}, {u"铈", u"QYMH"}, {u"漱", u"IGKW"}, {u"鲥", u"QGJF"}, {u"炜", u"OFNH"}, {u"阢", u"BGQN"}, {u"洗", u"ITFQ"}, {u"猃", u"QTWI"},
    {u"邂", u"QEVP"}, {u"宴", u"PJVF"}, {u"亿", u"WNN"}, {u"堙", u"FSFG"}, {u"鹦", u"MMVG"}, {u"猷", u"USGD"}, {u"欤", u"GNGW"}, {u"螈", u"JDRI"},
    {u"轸", u"LWET"}, {u"黹", u"OGUI"}, {u"竹", u"TTGH"}, {u"姊", u"VTNT"},
};

// Position 33: the 33rd character of each page that has 33 or more.
// 糊 comes from page "hu", which shows it at position 10 as well.
constexpr HoverCodeEntry kPosition33[] = {
    {u"鄙", u"KFLB"}, {u"啵", u"KIHC"}, {u"傺", u"WWFI"}, {u"缔", u"XUPH"}, {u"抚", u"RFQN"}, {u"顾", u"DBDM"}, {u"糊", u"ODEG"}, {u"缋", u"XKHM"},
    {u"楫", u"SKBG"}, {u"袈", u"LKYE"}, {u"艰", u"CVEY"}, {u"挢", u"RTDJ"}, {u"孑", u"BNHG"}, {u"荩", u"ANYU"}, {u"迳", u"CAPD"}, {u"居", u"NDD"},
    {u"珂", u"GSKG"}, {u"例", u"WGQJ"}, {u"辘", u"LYNX"}, {u"黾", u"KJNB"}, {u"痞", u"UGIK"}, {u"弃", u"YCAJ"}, {u"搴", u"PFJR"}, {u"氍", u"HHWN"},
    {u"螫", u"FOTJ"}, {u"恕", u"VKNU"}, {u"俟", u"WCTD"}, {u"煨", u"OLGE"}, {u"邬", u"QNGB"}, {u"系", u"TXIU"}, {u"暹", u"JWYP"}, {u"绁", u"XANN"},
    {u"谚", u"YUTE"}, {u"役", u"TMCY"}, {u"茚", u"AQGB"}, {u"瘿", u"UMMV"}, {u"铕", u"QDEG"}, {u"於", u"YWUY"}, {u"箢", u"TPQB"}, {u"雉", u"TDWY"},
    {u"烛", u"OJY"}, {u"孳", u"UXXB"},
};

// Position 34: the 34th character of each page that has 34 or more.
constexpr HoverCodeEntry kPosition34[] = {
    {u"笔", u"TTFN"}, {u"墀", u"FNIH"}, {u"氐", u"QAYI"}, {u"辅", u"LGEY"}, {u"固", u"LDD"}, {u"戽", u"YNUF"}, {u"珲", u"GPLH"}, {u"殛", u"GQBG"},
    {u"跏", u"KHLK"}, {u"奸", u"VFH"}, {u"噍", u"KWYO"}, {u"桀", u"QAHS"}, {u"堇", u"AKGF"}, {u"弪", u"XCAG"}, {u"驹", u"CQKG"}, {u"轲", u"LSKG"},
    {u"俐", u"WTJH"}, {u"氇", u"TFNJ"}, {u"僻", u"WNKU"}, {u"汽", u"IRNN"}, {u"褰", u"PFJE"}, {u"舐", u"TDQA"}, {u"倏", u"WHTD"}, {u"痿", u"UTVD"},
    {u"圬", u"FFNN"}, {u"隙", u"BIJI"}, {u"娴", u"VUSY"}, {u"缬", u"XFKM"}, {u"验", u"CWGI"}, {u"臆", u"EUJN"}, {u"膺", u"YWWE"}, {u"疣", u"UDNV"},
    {u"煜", u"OJUG"}, {u"鼋", u"FQKN"}, {u"鸷", u"RVYG"}, {u"煮", u"FTJO"}, {u"缁", u"XVLG"},
};

// Position 35: the 35th character of each page that has 35 or more.
constexpr HoverCodeEntry kPosition35[] = {
    {u"彼", u"THCY"}, {u"茌", u"AWFF"}, {u"籴", u"TYOU"}, {u"俯", u"WYWF"}, {u"雇", u"YNWY"}, {u"扈", u"YNKC"}, {u"桧", u"SWFC"}, {u"戟", u"FJAT"},
    {u"缄", u"XDGT"}, {u"徼", u"TRYT"}, {u"碣", u"DJQN"}, {u"婧", u"VGEG"}, {u"菊", u"AQOU"}, {u"痢", u"UTJK"}, {u"胪", u"EHNT"}, {u"屁", u"NXXV"},
    {u"泣", u"IUG"}, {u"缱", u"XKHP"}, {u"筮", u"TAWW"}, {u"塾", u"YBVF"}, {u"艉", u"TENN"}, {u"芴", u"AQRR"}, {u"戏", u"CAT"}, {u"氙", u"RNMJ"},
    {u"榭", u"STMF"}, {u"厣", u"DDLK"}, {u"逸", u"QKQP"}, {u"楹", u"SECL"}, {u"蚰", u"JMG"}, {u"燠", u"OTMD"}, {u"痣", u"UFNI"}, {u"拄", u"RYGG"},
    {u"梓", u"SUH"},
};

// Position 36: the 36th character of each page that has 36 or more.
constexpr HoverCodeEntry kPosition36[] = {
    {u"碧", u"GRDF"}, {u"叱", u"KXN"}, {u"诋", u"YQAY"}, {u"釜", u"WQFU"}, {u"诂", u"YDG"}, {u"祜", u"PYDG"}, {u"晖", u"JPLH"}, {u"赍", u"FWWM"},
    {u"茧", u"AJU"}, {u"姣", u"VUQY"}, {u"疖", u"UBK"}, {u"肼", u"EFJH"}, {u"局", u"NNKD"}, {u"立", u"UUUU"}, {u"镥", u"QQGJ"}, {u"譬", u"NKUY"},
    {u"讫", u"YTNN"}, {u"椠", u"LRSU"}, {u"豕", u"EGTY"}, {u"菽", u"AHIC"}, {u"鲔", u"QGDE"}, {u"唔", u"KGKG"}, {u"细", u"XLG"}, {u"燹", u"EEOU"},
    {u"榍", u"SNIE"}, {u"滟", u"IDHC"}, {u"肄", u"XTDH"}, {u"媵", u"EUDV"}, {u"蚴", u"JXLN"}, {u"聿", u"VFHK"}, {u"絷", u"RVYI"}, {u"瞩", u"HNTY"},
    {u"辎", u"LVLG"},
};

// Position 37: the 37th character of each page that has 37 or more.
constexpr HoverCodeEntry kPosition37[] = {
    {u"蓖", u"ATLX"}, {u"哧", u"KFOY"}, {u"谛", u"YUPH"}, {u"斧", u"WQRJ"}, {u"菰", u"ABRY"}, {u"瓠", u"DFNY"}, {u"恚", u"FFNU"}, {u"觊", u"MNMQ"},
    {u"检", u"SWGI"}, {u"敫", u"RYTY"}, {u"颉", u"FKDM"}, {u"胫", u"ECAG"}, {u"咀", u"KEGG"}, {u"粒", u"OUG"}, {u"鸬", u"HNQG"}, {u"仳", u"WXXN"},
    {u"亓", u"FJJ"}, {u"肷", u"EQWY"}, {u"鲺", u"QGNJ"}, {u"摅", u"RHAN"}, {u"威", u"DGVT"}, {u"庑", u"YFQV"}, {u"僖", u"WFKK"}, {u"鹇", u"USQG"},
    {u"躞", u"KHOC"}, {u"俨", u"WGOD"}, {u"疫", u"UMCI"}, {u"颍", u"XIDM"}, {u"蝣", u"JYTB"}, {u"钰", u"QGYY"}, {u"酯", u"SGXJ"}, {u"嘱", u"KNTY"},
    {u"赀", u"HXMU"},
};

// Position 38: the 38th character of each page that has 38 or more.
constexpr HoverCodeEntry kPosition38[] = {
    {u"蔽", u"AUMT"}, {u"啻", u"UPMK"}, {u"脯", u"EGEY"}, {u"崮", u"MLDF"}, {u"鹕", u"DEQG"}, {u"虺", u"GQJI"}, {u"犄", u"TRDK"}, {u"柬", u"GLII"},
    {u"皎", u"RUQY"}, {u"蚧", u"JWJH"}, {u"腈", u"EGEG"}, {u"矩", u"TDAN"}, {u"沥", u"IDLN"}, {u"鹭", u"KHTG"}, {u"陂", u"BHCY"}, {u"俟", u"WCTD"},
    {u"愆", u"TIFN"}, {u"师", u"JGMH"}, {u"沐", u"ISY"}, {u"巍", u"MTVC"}, {u"怃", u"NFQN"}, {u"兮", u"WGNB"}, {u"痫", u"UUSI"}, {u"偃", u"WAJV"},
    {u"亦", u"YOU"}, {u"罂", u"MMRM"}, {u"鱿", u"QGDN"}, {u"鹆", u"WWKG"}, {u"跖", u"KHDG"}, {u"主", u"YGD"},
};

// Position 39: the 39th character of each page that has 39 or more.
constexpr HoverCodeEntry kPosition39[] = {
    {u"毕", u"XXFJ"}, {u"嗤", u"KBHJ"}, {u"腑", u"EYWF"}, {u"汩", u"IJG"}, {u"鹱", u"QYNC"}, {u"蟪", u"JGJN"}, {u"齑", u"YDJJ"}, {u"碱", u"DDGT"},
    {u"鹪", u"WYOG"}, {u"羯", u"UDJN"}, {u"旌", u"YTTG"}, {u"举", u"IWFH"}, {u"隶", u"VII"}, {u"簏", u"TYNX"}, {u"陴", u"BRTF"}, {u"圻", u"FRH"},
    {u"钤", u"QWYN"}, {u"失", u"RWI"}, {u"澍", u"IFKF"}, {u"微", u"TMGT"}, {u"忤", u"NTFH"}, {u"隰", u"BJXO"}, {u"蚬", u"JMQN"}, {u"兖", u"UCQB"},
    {u"裔", u"YEMK"}, {u"嘤", u"KMMV"}, {u"黝", u"LFOL"}, {u"鹬", u"CBTG"}, {u"踬", u"KHRM"}, {u"柱", u"SYGG"},
};

// Position 40: the 40th character of each page that has 40 or more.
constexpr HoverCodeEntry kPosition40[] = {
    {u"毙", u"XXGX"}, {u"府", u"YWFI"}, {u"梏", u"STFK"}, {u"笏", u"TQRR"}, {u"麾", u"YSSN"}, {u"矶", u"DMN"}, {u"硷", u"DWGI"}, {u"蛟", u"JUQY"},
    {u"鲒", u"QGFK"}, {u"沮", u"IEGG"}, {u"力", u"LT"}, {u"舻", u"TEHN"}, {u"郫", u"RTFB"}, {u"芑", u"ANB"}, {u"虔", u"HAYI"}, {u"狮", u"QTJH"},
    {u"姝", u"VRIY"}, {u"危", u"QDBB"}, {u"浯", u"IGKG"}, {u"郗", u"QDMB"}, {u"筅", u"TTFQ"}, {u"谳", u"YFMD"}, {u"意", u"UJNU"}, {u"鼬", u"VNUM"},
    {u"瘐", u"UVWI"}, {u"踯", u"KHUB"}, {u"著", u"AFTJ"},
};

// Position 41: the 41st character of each page that has 41 or more.
constexpr HoverCodeEntry kPosition41[] = {
    {u"毖", u"XXNT"}, {u"腐", u"YWFW"}, {u"醐", u"SGDE"}, {u"羁", u"LAFC"}, {u"拣", u"RANW"}, {u"醮", u"SGWO"}, {u"骱", u"MEWJ"}, {u"聚", u"BCTI"},
    {u"璃", u"GYBC"}, {u"鲈", u"QGHN"}, {u"埤", u"FRTF"}, {u"芪", u"AQAB"}, {u"箝", u"TRAF"}, {u"施", u"YTBN"}, {u"纾", u"XCBH"}, {u"韦", u"FNHK"},
    {u"寤", u"PNHK"}, {u"茜", u"ASF"}, {u"籼", u"OMH"}, {u"郾", u"AJVB"}, {u"毅", u"UEMC"}, {u"瘀", u"UYWU"}, {u"觯", u"QEUF"}, {u"助", u"EGLN"},
};

// Position 42: the 42nd character of each page that has 42 or more.
constexpr HoverCodeEntry kPosition42[] = {
    {u"币", u"TMHK"}, {u"赴", u"FHHI"}, {u"斛", u"QEUF"}, {u"嵇", u"TDNM"}, {u"捡", u"RWGI"}, {u"跤", u"KHUQ"}, {u"拒", u"RANG"}, {u"哩", u"KJFG"},
    {u"毗", u"LXX"}, {u"荠", u"AYJJ"}, {u"湿", u"IJOG"}, {u"毹", u"WGEN"}, {u"违", u"FNHP"}, {u"迕", u"TFPK"}, {u"菥", u"ASRJ"}, {u"酰", u"SGTQ"},
    {u"鄢", u"GHGB"}, {u"忆", u"NNN"}, {u"窬", u"PWWJ"}, {u"豸", u"EER"}, {u"蛀", u"JYGG"},
};

// Position 43: the 43rd character of each page that has 43 or more.
constexpr HoverCodeEntry kPosition43[] = {
    {u"庇", u"YXXV"}, {u"副", u"GKLJ"}, {u"稷", u"TLWT"}, {u"简", u"TUJF"}, {u"鲛", u"QGUQ"}, {u"据", u"RNDG"}, {u"俪", u"WGMY"}, {u"萁", u"AADW"},
    {u"诗", u"YFFY"}, {u"腧", u"EWGJ"}, {u"桅", u"SQDB"}, {u"妩", u"VFQN"}, {u"葸", u"ALNU"}, {u"跣", u"KHTQ"}, {u"芫", u"AFQB"}, {u"义", u"YQI"},
    {u"窳", u"PWRY"}, {u"直", u"FHF"}, {u"贮", u"MPGG"},
};

// Position 44: the 44th character of each page that has 44 or more.
constexpr HoverCodeEntry kPosition44[] = {
    {u"痹", u"ULGJ"}, {u"覆", u"STTT"}, {u"瘠", u"UIWE"}, {u"俭", u"WWGI"}, {u"巨", u"AND"}, {u"俚", u"WJFG"}, {u"萋", u"AGVV"}, {u"尸", u"NNGT"},
    {u"殳", u"MCU"}, {u"围", u"LFNH"}, {u"骛", u"CBTC"}, {u"蓰", u"ATHH"}, {u"跹", u"KHTP"}, {u"菸", u"AYWU"}, {u"议", u"YYQY"}, {u"蜮", u"JAKG"},
    {u"植", u"SFHG"}, {u"铸", u"QDTF"},
};

// Position 45: the 45th character of each page that has 45 or more.
constexpr HoverCodeEntry kPosition45[] = {
    {u"闭", u"UFTE"}, {u"赋", u"MGAH"}, {u"虮", u"JMN"}, {u"剪", u"UEJV"}, {u"具", u"HWU"}, {u"郦", u"GMYB"}, {u"葺", u"AKBF"}, {u"虱", u"NTJI"},
    {u"秫", u"TSYY"}, {u"唯", u"KWYG"}, {u"杌", u"SGQN"}, {u"奚", u"EXDU"}, {u"崦", u"MDJN"}, {u"诣", u"YXJG"}, {u"蝓", u"JWGJ"}, {u"殖", u"GQFH"},
    {u"筑", u"TAMY"},
};

// Position 46: the 46th character of each page that has 46 or more.
constexpr HoverCodeEntry kPosition46[] = {
    {u"敝", u"UMIT"}, {u"复", u"TJTU"}, {u"笈", u"TEYU"}, {u"减", u"UDGT"}, {u"距", u"KHAN"}, {u"坜", u"FDLN"}, {u"蕲", u"AUJR"}, {u"十", u"FGH"},
    {u"疋", u"NHI"}, {u"惟", u"NWYG"}, {u"牾", u"TRGK"}, {u"唏", u"KQDH"}, {u"恹", u"NDDY"}, {u"溢", u"IUWL"}, {u"臾", u"VWI"}, {u"值", u"WFHG"},
    {u"住", u"WYGG"},
};

// Position 47: the 47th character of each page that has 47 or more.
constexpr HoverCodeEntry kPosition47[] = {
    {u"弊", u"UMIA"}, {u"傅", u"WGEF"}, {u"笄", u"TGAJ"}, {u"荐", u"ADHB"}, {u"踞", u"KHND"}, {u"苈", u"ADLB"}, {u"嘁", u"KDHT"}, {u"石", u"DGTG"},
    {u"为", u"O"}, {u"焐", u"OGKG"}, {u"徙", u"THHY"}, {u"闫", u"UDD"}, {u"益", u"UWLF"}, {u"舁", u"VAJ"}, {u"执", u"RVYY"}, {u"翥", u"FTJN"},
};

// Position 48: the 48th character of each page that has 48 or more.
constexpr HoverCodeEntry kPosition48[] = {
    {u"必", u"NTE"}, {u"付", u"WFY"}, {u"暨", u"VCAG"}, {u"槛", u"SJTL"}, {u"锯", u"QNDG"}, {u"莅", u"AWUF"}, {u"屺", u"MNN"}, {u"拾", u"RWGK"},
    {u"潍", u"IXWY"}, {u"鹉", u"GAHG"}, {u"饩", u"QNRN"}, {u"阏", u"UYWU"}, {u"谊", u"YPEG"}, {u"雩", u"FFNB"}, {u"侄", u"WGCF"},
};

// Position 49: the 49th character of each page that has 49 or more.
constexpr HoverCodeEntry kPosition49[] = {
    {u"辟", u"NKUH"}, {u"阜", u"WNNF"}, {u"跻", u"KHYJ"}, {u"鉴", u"JTYQ"}, {u"俱", u"WHWY"}, {u"蓠", u"AYBC"}, {u"岐", u"MFCY"}, {u"时", u"JFY"},
    {u"维", u"XWYG"}, {u"鹜", u"CBTG"}, {u"阋", u"UVQV"}, {u"湮", u"ISFG"}, {u"译", u"YCFH"}, {u"龉", u"HWBK"}, {u"址", u"FHG"},
};

// Position 50: the 50th character of each page that has 50 or more.
constexpr HoverCodeEntry kPosition50[] = {
    {u"壁", u"NKUF"}, {u"父", u"WQU"}, {u"跽", u"KHNN"}, {u"践", u"KHGT"}, {u"句", u"QKD"}, {u"藜", u"ATQI"}, {u"汔", u"ITNN"}, {u"什", u"WFH"},
    {u"苇", u"AFNH"}, {u"痦", u"UGKD"}, {u"浠", u"IQDH"}, {u"妍", u"VGAH"}, {u"怿", u"NCFH"}, {u"榆", u"SWGJ"}, {u"止", u"HHHG"},
};

// Position 51: the 51st character of each page that has 51 or more.
constexpr HoverCodeEntry kPosition51[] = {
    {u"臂", u"NKUE"}, {u"腹", u"ETJT"}, {u"霁", u"FYJJ"}, {u"贱", u"MGT"}, {u"呖", u"KDLN"}, {u"淇", u"IADW"}, {u"食", u"WYVE"}, {u"萎", u"ATVF"},
    {u"蜈", u"JKGD"}, {u"淅", u"ISRH"}, {u"嫣", u"VGHO"}, {u"异", u"NAJ"}, {u"俞", u"WGEJ"}, {u"趾", u"KHHG"},
};

// Position 52: the 52nd character of each page that has 52 or more.
constexpr HoverCodeEntry kPosition52[] = {
    {u"避", u"NKUP"}, {u"负", u"QMU"}, {u"鲚", u"QGYJ"}, {u"见", u"MQB"}, {u"唳", u"KYND"}, {u"骐", u"CADW"}, {u"蚀", u"QNJY"}, {u"委", u"TVF"},
    {u"鋈", u"ITDQ"}, {u"屣", u"NTHH"}, {u"琰", u"GOOY"}, {u"羿", u"NAJ"}, {u"逾", u"WGEP"}, {u"指", u"RXJG"},
};

// Position 53: the 53rd character of each page that has 53 or more.
constexpr HoverCodeEntry kPosition53[] = {
    {u"富", u"PGKL"}, {u"鲫", u"QGVB"}, {u"键", u"QVFP"}, {u"喱", u"KDJF"}, {u"绮", u"XDSK"}, {u"实", u"PUDU"}, {u"伟", u"WFNH"}, {u"鼯", u"VNUK"},
    {u"嬉", u"VFKK"}, {u"檐", u"SQDY"}, {u"翼", u"NLAW"}, {u"愉", u"NWGJ"}, {u"只", u"KWU"},
};

// Position 54: the 54th character of each page that has 54 or more.
constexpr HoverCodeEntry kPosition54[] = {
    {u"讣", u"YHY"}, {u"髻", u"DEFK"}, {u"箭", u"TUEJ"}, {u"猁", u"QTTJ"}, {u"琪", u"GADW"}, {u"识", u"YKWY"}, {u"伪", u"WYLY"}, {u"婺", u"CBTV"},
    {u"玺", u"QIGY"}, {u"晏", u"JPVF"}, {u"翌", u"NUF"}, {u"渝", u"IWGJ"}, {u"旨", u"XJF"},
};

// Position 55: the 55th character of each page that has 55 or more.
constexpr HoverCodeEntry kPosition55[] = {
    {u"附", u"BWFY"}, {u"麂", u"YNJM"}, {u"件", u"WRHH"}, {u"悝", u"NJFG"}, {u"琦", u"GDSK"}, {u"史", u"KQI"}, {u"尾", u"NTFN"}, {u"樨", u"SNIH"},
    {u"胭", u"ELDY"}, {u"绎", u"XCFH"}, {u"虞", u"HAKD"}, {u"纸", u"XQAN"},
};

// Position 56: the 56th character of each page that has 56 or more.
constexpr HoverCodeEntry kPosition56[] = {
    {u"妇", u"VVG"}, {u"击", u"FMK"}, {u"健", u"WVFP"}, {u"溧", u"ISSY"}, {u"杞", u"SNN"}, {u"矢", u"TDU"}, {u"纬", u"XFNH"}, {u"曦", u"JUGT"},
    {u"焱", u"OOOU"}, {u"刈", u"QJH"}, {u"愚", u"JMHN"}, {u"志", u"FNU"},
};

// Position 57: the 57th character of each page that has 57 or more.
constexpr HoverCodeEntry kPosition57[] = {
    {u"缚", u"XGEF"}, {u"圾", u"FEYY"}, {u"舰", u"TEMQ"}, {u"澧", u"IMAU"}, {u"桤", u"SMNN"}, {u"使", u"WGKQ"}, {u"未", u"FII"}, {u"觋", u"AWWQ"},
    {u"罨", u"LDJN"}, {u"劓", u"THLJ"}, {u"舆", u"WFLW"}, {u"挚", u"RVYR"},
};

// Position 58: the 58th character of each page that has 58 or more.
constexpr HoverCodeEntry kPosition58[] = {
    {u"咐", u"KWFY"}, {u"基", u"ADWF"}, {u"剑", u"WGIJ"}, {u"逦", u"GMYP"}, {u"槭", u"SDHT"}, {u"屎", u"NOI"}, {u"蔚", u"ANFF"}, {u"欷", u"QDMW"},
    {u"筵", u"TTHP"}, {u"佚", u"WRWY"}, {u"鱼", u"QGF"}, {u"掷", u"RUDB"},
};

// Position 59: the 59th character of each page that has 59 or more.
constexpr HoverCodeEntry kPosition59[] = {
    {u"匐", u"QGKL"}, {u"机", u"SMN"}, {u"饯", u"QNGT"}, {u"娌", u"VJFG"}, {u"耆", u"FTXJ"}, {u"驶", u"CKQY"}, {u"味", u"KFIY"}, {u"歙", u"WGKW"},
    {u"酽", u"SGGD"}, {u"佾", u"WWEG"}, {u"渔", u"IQGG"}, {u"至", u"GCFF"},
};

// Position 60: the 60th character of each page that has 60 or more.
constexpr HoverCodeEntry kPosition60[] = {
    {u"凫", u"QYNM"}, {u"畸", u"LDSK"}, {u"渐", u"ILRH"}, {u"嫠", u"FITV"}, {u"祺", u"PYAW"}, {u"始", u"VCKG"}, {u"熹", u"FKUO"}, {u"魇", u"DDRC"},
    {u"诒", u"YCKG"}, {u"隅", u"BJMY"}, {u"致", u"GCFT"},
};

// Position 61: the 61st character of each page that has 61 or more.
constexpr HoverCodeEntry kPosition61[] = {
    {u"郛", u"EBBH"}, {u"稽", u"TDNJ"}, {u"溅", u"IMGT"}, {u"栎", u"SQIY"}, {u"憩", u"TDTN"}, {u"禊", u"PYDD"}, {u"餍", u"DDWE"}, {u"圯", u"FNN"},
    {u"予", u"CBJ"}, {u"置", u"LFHF"},
};

// Position 62: the 62nd character of each page that has 62 or more.
constexpr HoverCodeEntry kPosition62[] = {
    {u"芙", u"AFWU"}, {u"积", u"TKWY"}, {u"涧", u"IUJG"}, {u"轹", u"LQIY"}, {u"啧", u"KGMY"}, {u"禧", u"PYFK"}, {u"鼹", u"VNUV"}, {u"埸", u"FJQR"},
    {u"娱", u"VKGD"}, {u"帜", u"MHKW"},
};

// Position 63: the 63rd character of each page that has 63 or more.
constexpr HoverCodeEntry kPosition63[] = {
    {u"苻", u"AWFU"}, {u"箕", u"TADW"}, {u"建", u"VFHP"}, {u"戾", u"YNDI"}, {u"颀", u"RDMY"}, {u"皙", u"SRRF"}, {u"懿", u"FPGN"}, {u"雨", u"FGHY"},
    {u"峙", u"MFFY"},
};

// Position 64: the 64th character of each page that has 64 or more.
constexpr HoverCodeEntry kPosition64[] = {
    {u"茯", u"AWDU"}, {u"肌", u"EMN"}, {u"僭", u"WAQJ"}, {u"砺", u"DDDN"}, {u"蛴", u"JYJH"}, {u"穸", u"PWQU"}, {u"苡", u"ANYW"}, {u"禹", u"TKMY"},
    {u"制", u"RMHJ"},
};

// Position 65: the 65th character of each page that has 65 or more.
constexpr HoverCodeEntry kPosition65[] = {
    {u"莩", u"AEBF"}, {u"饥", u"QNMN"}, {u"谏", u"YGLI"}, {u"詈", u"LYF"}, {u"蜞", u"JADW"}, {u"裼", u"PUJR"}, {u"荑", u"AGXW"}, {u"宇", u"PGFJ"},
    {u"智", u"TDKJ"},
};

// Position 66: the 66th character of each page that has 66 or more.
// 晰 comes from page "xi", which shows it at position 7 as well.
constexpr HoverCodeEntry kPosition66[] = {
    {u"菔", u"AEBC"}, {u"迹", u"YOPI"}, {u"谫", u"YUEV"}, {u"罹", u"LNWY"}, {u"綦", u"ADWI"}, {u"晰", u"JSRH"}, {u"薏", u"AUJN"}, {u"语", u"YGKG"},
    {u"秩", u"TRWY"},
};

// Position 67: the 67th character of each page that has 67 or more.
constexpr HoverCodeEntry kPosition67[] = {
    {u"拊", u"RWFY"}, {u"激", u"IRYT"}, {u"菅", u"APNN"}, {u"锂", u"QJFG"}, {u"綮", u"YNTI"}, {u"螅", u"JTHN"}, {u"弈", u"YOAJ"}, {u"羽", u"NNYG"},
    {u"稚", u"TWYG"},
};

// Position 68: the 68th character of each page that has 68 or more.
constexpr HoverCodeEntry kPosition68[] = {
    {u"呋", u"KFWY"}, {u"讥", u"YMN"}, {u"蒹", u"AUVO"}, {u"鹂", u"GMYG"}, {u"蹊", u"KHED"}, {u"蟋", u"JTON"}, {u"奕", u"YODU"}, {u"玉", u"GYI"},
    {u"质", u"RFMI"},
};

// Position 69: the 69th character of each page that has 69 or more.
constexpr HoverCodeEntry kPosition69[] = {
    {u"幞", u"MHOY"}, {u"鸡", u"CQYG"}, {u"搛", u"RUVO"}, {u"疠", u"UDNV"}, {u"鳍", u"QGFJ"}, {u"舄", u"VQOU"}, {u"悒", u"NKCN"}, {u"域", u"FAKG"},
    {u"炙", u"QOU"},
};

// Position 70: the 70th character of each page that has 70 or more.
constexpr HoverCodeEntry kPosition70[] = {
    {u"怫", u"NXJH"}, {u"姬", u"VAHH"}, {u"疬", u"UDLV"}, {u"麒", u"YNJW"}, {u"舾", u"TESG"}, {u"挹", u"RKCN"}, {u"芋", u"AGFJ"}, {u"治", u"ICKG"},
};

// Position 71: the 71st character of each page that has 71 or more.
constexpr HoverCodeEntry kPosition71[] = {
    {u"滏", u"IWQU"}, {u"绩", u"XGMY"}, {u"蛎", u"JDDN"}, {u"欹", u"DSKW"}, {u"羲", u"UGTT"}, {u"猗", u"QTDK"}, {u"郁", u"DEBH"}, {u"滞", u"IGKH"},
};

// Position 72: the 72nd character of each page that has 72 or more.
constexpr HoverCodeEntry kPosition72[] = {
    {u"艴", u"XJQC"}, {u"缉", u"XKBG"}, {u"蜊", u"JTJH"}, {u"粞", u"OSG"}, {u"漪", u"IQTK"}, {u"吁", u"KGFH"}, {u"痔", u"UFFI"},
};

// Position 73: the 73rd character of each page that has 73 or more.
constexpr HoverCodeEntry kPosition73[] = {
    {u"孚", u"EBF"}, {u"吉", u"FKF"}, {u"蠡", u"XEJJ"}, {u"翕", u"WGKN"}, {u"迤", u"TBPV"}, {u"遇", u"JMHP"}, {u"窒", u"PWGF"},
};

// Position 74: the 74th character of each page that has 74 or more.
constexpr HoverCodeEntry kPosition74[] = {
    {u"驸", u"CWFY"}, {u"极", u"SEYY"}, {u"笠", u"TUF"}, {u"醯", u"SGYL"}, {u"驿", u"CCFH"}, {u"喻", u"KWGJ"}, {u"卮", u"RGBV"},
};

// Position 75: the 75th character of each page that has 75 or more.
constexpr HoverCodeEntry kPosition75[] = {
    {u"绂", u"XDCY"}, {u"棘", u"GMII"}, {u"缡", u"XYBC"}, {u"鼷", u"VNUD"}, {u"缢", u"XUWL"}, {u"峪", u"MWWK"}, {u"陟", u"BHIT"},
};

// Position 76: the 76th character of each page that has 76 or more.
constexpr HoverCodeEntry kPosition76[] = {
    {u"绋", u"XXJH"}, {u"辑", u"LKBG"}, {u"殪", u"GQFU"}, {u"御", u"TRHB"}, {u"郅", u"GCFB"},
};

// Position 77: the 77th character of each page that has 77 or more.
constexpr HoverCodeEntry kPosition77[] = {
    {u"桴", u"SEBG"}, {u"籍", u"TDIJ"}, {u"轶", u"LRWY"}, {u"愈", u"WGEN"}, {u"徵", u"TMGT"},
};

// Position 78: the 78th character of each page that has 78 or more.
constexpr HoverCodeEntry kPosition78[] = {
    {u"赙", u"MGEF"}, {u"集", u"WYSU"}, {u"怡", u"NCKG"}, {u"欲", u"WWKW"},
};

// Position 79: the 79th character of each page that has 79 or more.
constexpr HoverCodeEntry kPosition79[] = {
    {u"祓", u"PYDC"}, {u"及", u"EYI"}, {u"贻", u"MCKG"}, {u"狱", u"QTYD"},
};

// Position 80: the 80th character of each page that has 80 or more.
constexpr HoverCodeEntry kPosition80[] = {
    {u"砩", u"DXJH"}, {u"急", u"QVNU"}, {u"饴", u"QNCK"}, {u"育", u"YCEF"},
};

// Position 81: the 81st character of each page that has 81 or more.
constexpr HoverCodeEntry kPosition81[] = {
    {u"黻", u"OGUC"}, {u"疾", u"UTDI"}, {u"旖", u"YTDK"}, {u"誉", u"IWYF"},
};

// Position 82: the 82nd character of each page that has 82 or more.
constexpr HoverCodeEntry kPosition82[] = {
    {u"汲", u"IEYY"}, {u"熠", u"ONRG"}, {u"浴", u"IWWK"},
};

// Position 83: the 83rd character of each page that has 83 or more.
constexpr HoverCodeEntry kPosition83[] = {
    {u"即", u"VCBH"}, {u"眙", u"HCK"}, {u"寓", u"PJMY"},
};

// Position 84: the 84th character of each page that has 84 or more.
constexpr HoverCodeEntry kPosition84[] = {
    {u"嫉", u"VUTD"}, {u"钇", u"QNN"}, {u"裕", u"PUWK"},
};

// Position 85: the 85th character of each page that has 85 or more.
constexpr HoverCodeEntry kPosition85[] = {
    {u"级", u"XEYY"}, {u"镒", u"QUWL"}, {u"预", u"CBDM"},
};

// Position 86: the 86th character of each page that has 86 or more.
constexpr HoverCodeEntry kPosition86[] = {
    {u"挤", u"RYJH"}, {u"镱", u"QUJN"}, {u"豫", u"CBQE"},
};

// Position 87: the 87th character of each page that has 87 or more.
constexpr HoverCodeEntry kPosition87[] = {
    {u"几", u"MTN"}, {u"痍", u"UGXW"}, {u"驭", u"CCY"},
};

// Position 88: the 88th character of each page that has 88 or more.
constexpr HoverCodeEntry kPosition88[] = {
    {u"脊", u"IWEF"}, {u"瘗", u"UGUF"}, {u"禺", u"JMHY"},
};

// Position 89: the 89th character of each page that has 89 or more.
constexpr HoverCodeEntry kPosition89[] = {
    {u"己", u"NNGN"}, {u"癔", u"UUJN"},
};

// Position 90: the 90th character of each page that has 90 or more.
constexpr HoverCodeEntry kPosition90[] = {
    {u"蓟", u"AQGJ"}, {u"翊", u"UNG"},
};

// Position 91: the 91st character of each page that has 91 or more.
constexpr HoverCodeEntry kPosition91[] = {
    {u"技", u"RFCY"}, {u"蜴", u"JJQR"},
};

// Position 92: the 92nd character of each page that has 92 or more.
constexpr HoverCodeEntry kPosition92[] = {
    {u"冀", u"UXLW"}, {u"舣", u"TEYQ"},
};

// Position 93: the 93rd character of each page that has 93 or more.
constexpr HoverCodeEntry kPosition93[] = {
    {u"季", u"TBF"}, {u"翳", u"ATDN"},
};

// Position 94: the 94th character of each page that has 94 or more.
constexpr HoverCodeEntry kPosition94[] = {
    {u"伎", u"WFCY"}, {u"酏", u"SGBN"},
};

// Position 95: the 95th character of each page that has 95 or more.
constexpr HoverCodeEntry kPosition95[] = {
    {u"祭", u"WFIU"}, {u"黟", u"LFOQ"},
};

// Position 96: the 96th character of each page that has 96 or more.
constexpr HoverCodeEntry kPosition96[] = {
    {u"剂", u"YJJH"}, {u"嶷", u"MXTH"},
};

// Position 97: the 97th character of each page that has 97 or more.
constexpr HoverCodeEntry kPosition97[] = {
    {u"悸", u"NTBG"}, {u"噫", u"KUJN"},
};

// Position 98: the 98th character of each page that has 98 or more.
constexpr HoverCodeEntry kPosition98[] = {
    {u"济", u"IYJH"}, {u"咦", u"KGXW"},
};

// Position 99: the 99th character of each page that has 99 or more.
constexpr HoverCodeEntry kPosition99[] = {
    {u"寄", u"PDSK"}, {u"弋", u"AGNY"},
};

// Position 100: the 100th character of each page that has 100 or more.
constexpr HoverCodeEntry kPosition100[] = {
    {u"寂", u"PHIC"}, {u"峄", u"MCFH"},
};

// Position 101: the 101st character of each page that has 101 or more.
constexpr HoverCodeEntry kPosition101[] = {
    {u"呓", u"KAN"},
};

// Position 102: the 102nd character of each page that has 102 or more.
constexpr HoverCodeEntry kPosition102[] = {
    {u"咿", u"KWVT"},
};

// Position 103: the 103rd character of each page that has 103 or more.
constexpr HoverCodeEntry kPosition103[] = {
    {u"嗌", u"KUWL"},
};

}  // namespace

constinit const std::span<const HoverCodeEntry> kHoverCodes30To103[74] = {
    kPosition30, kPosition31, kPosition32, kPosition33, kPosition34,
    kPosition35, kPosition36, kPosition37, kPosition38, kPosition39,
    kPosition40, kPosition41, kPosition42, kPosition43, kPosition44,
    kPosition45, kPosition46, kPosition47, kPosition48, kPosition49,
    kPosition50, kPosition51, kPosition52, kPosition53, kPosition54,
    kPosition55, kPosition56, kPosition57, kPosition58, kPosition59,
    kPosition60, kPosition61, kPosition62, kPosition63, kPosition64,
    kPosition65, kPosition66, kPosition67, kPosition68, kPosition69,
    kPosition70, kPosition71, kPosition72, kPosition73, kPosition74,
    kPosition75, kPosition76, kPosition77, kPosition78, kPosition79,
    kPosition80, kPosition81, kPosition82, kPosition83, kPosition84,
    kPosition85, kPosition86, kPosition87, kPosition88, kPosition89,
    kPosition90, kPosition91, kPosition92, kPosition93, kPosition94,
    kPosition95, kPosition96, kPosition97, kPosition98, kPosition99,
    kPosition100, kPosition101, kPosition102, kPosition103,
};

}  // namespace wubi::data
