// The hover codes of character positions 1 to 9.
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

// Position 1: the first character of every page.
constexpr HoverCodeEntry kPosition1[] = {
    // A
    {u"啊", u"KBSK"}, {u"埃", u"FCTD"}, {u"鞍", u"AFPV"}, {u"肮", u"EYMN"}, {u"凹", u"MMGD"},
    // B
    {u"芭", u"ACB"}, {u"白", u"RRRR"}, {u"斑", u"GYGG"}, {u"邦", u"DTBH"}, {u"苞", u"AQNB"}, {u"杯", u"SGIY"}, {u"奔", u"DFAJ"}, {u"崩", u"MEEF"}, {u"陛", u"BXXF"}, {u"褊", u"PUYA"}, {u"标", u"SFI"}, {u"鳖", u"UMIG"}, {u"彬", u"SSE"}, {u"兵", u"RGW"}, {u"饽", u"QNFB"}, {u"捕", u"RGEY"},
    // C
    {u"擦", u"RPWI"}, {u"猜", u"QTGE"}, {u"餐", u"HQCE"}, {u"苍", u"AWB"}, {u"操", u"RKKS"}, {u"厕", u"DMJK"}, {u"岑", u"MWYN"}, {u"层", u"NFC"}, {u"插", u"RTFV"}, {u"拆", u"RRY"}, {u"搀", u"RQKU"}, {u"昌", u"JJ"}, {u"超", u"FHVK"}, {u"车", u"LG"}, {u"郴", u"SSB"}, {u"蛏", u"JCFG"}, {u"彳", u"TTTH"}, {u"充", u"YC"}, {u"抽", u"RM"}, {u"樗", u"SFFN"}, {u"揣", u"RMDJ"}, {u"川", u"KTHH"}, {u"疮", u"UWB"}, {u"吹", u"KQW"}, {u"春", u"DWJ"}, {u"戳", u"NWYA"}, {u"疵", u"UHX"}, {u"聪", u"BUKN"}, {u"凑", u"UDWD"}, {u"粗", u"OEG"}, {u"蹿", u"KHPH"}, {u"摧", u"RMWY"}, {u"村", u"SF"}, {u"磋", u"DUDA"},
    // D
    {u"搭", u"RAWK"}, {u"呆", u"KS"}, {u"耽", u"BPQ"}, {u"当", u"IV"}, {u"刀", u"VN"}, {u"德", u"TFLN"}, {u"蹬", u"KHWU"}, {u"邸", u"QAYB"}, {u"嗲", u"KWQQ"}, {u"颠", u"FHWM"}, {u"貂", u"EEV"}, {u"跌", u"KHRW"}, {u"丁", u"SGH"}, {u"丢", u"TFC"}, {u"东", u"AI"}, {u"兜", u"QRNQ"}, {u"督", u"HICH"}, {u"端", u"UMDJ"}, {u"堆", u"FWY"}, {u"墩", u"FYBT"}, {u"掇", u"RCCC"},
    // E
    {u"轭", u"LDBN"}, {u"诶", u"YCTD"}, {u"恩", u"LDN"}, {u"而", u"DMJ"},
    // F
    {u"发", u"V"}, {u"藩", u"AITL"}, {u"坊", u"FYN"}, {u"痱", u"UDJD"}, {u"芬", u"AWV"}, {u"丰", u"DH"}, {u"佛", u"WXJ"}, {u"否", u"GIK"}, {u"黼", u"OGUY"},
    // G
    {u"噶", u"KAJN"}, {u"该", u"YYNW"}, {u"干", u"FGGH"}, {u"冈", u"MQI"}, {u"篙", u"TYMK"}, {u"搿", u"RWGR"}, {u"给", u"XWGK"}, {u"根", u"SVE"}, {u"耕", u"DIFJ"}, {u"工", u"A"}, {u"钩", u"QQC"}, {u"轱", u"LDG"}, {u"刮", u"TDJH"}, {u"乖", u"TFU"}, {u"棺", u"SPNN"}, {u"光", u"IQ"}, {u"皈", u"RRCY"}, {u"辊", u"LJX"}, {u"锅", u"QKMW"},
    // H
    {u"哈", u"KWG"}, {u"骸", u"MEY"}, {u"晗", u"JWYK"}, {u"夯", u"DLB"}, {u"壕", u"FYPE"}, {u"纥", u"XTNN"}, {u"嘿", u"KLFO"}, {u"痕", u"UVE"}, {u"哼", u"KYBH"}, {u"轰", u"LCC"}, {u"喉", u"KWND"}, {u"呼", u"KTUH"}, {u"花", u"AWXB"}, {u"槐", u"SRQC"}, {u"欢", u"CQWY"}, {u"荒", u"AYNQ"}, {u"灰", u"DOU"}, {u"荤", u"APLJ"}, {u"豁", u"PDHK"},
    // J
    {u"计", u"YFH"}, {u"嘉", u"FKUK"}, {u"囝", u"LBD"}, {u"僵", u"WGLG"}, {u"蕉", u"AWYO"}, {u"揭", u"RJQN"}, {u"噤", u"KSSI"}, {u"荆", u"AGAJ"}, {u"炯", u"OMKG"}, {u"鹫", u"YIDG"}, {u"惧", u"NHWY"}, {u"捐", u"RKEG"}, {u"橛", u"SDUW"}, {u"均", u"FQUG"},
    // K
    {u"喀", u"KPTK"}, {u"开", u"GAK"}, {u"刊", u"FJH"}, {u"慷", u"NYVI"}, {u"考", u"FTGN"}, {u"氪", u"RNDQ"}, {u"肯", u"HEF"}, {u"坑", u"FYMN"}, {u"空", u"PWAF"}, {u"抠", u"RAQY"}, {u"枯", u"SDG"}, {u"夸", u"DFNB"}, {u"块", u"FNWY"}, {u"宽", u"PAMQ"}, {u"匡", u"AGD"}, {u"聩", u"BKHM"}, {u"坤", u"FJHH"}, {u"括", u"RTDG"},
    // L
    {u"垃", u"FUG"}, {u"莱", u"AGOU"}, {u"蓝", u"AJTL"}, {u"琅", u"GYVE"}, {u"捞", u"RAPL"}, {u"勒", u"AFLN"}, {u"雷", u"FLF"}, {u"棱", u"SFWT"}, {u"篥", u"TSSU"}, {u"俩", u"WGMW"}, {u"蠊", u"JYUO"}, {u"粮", u"OYVE"}, {u"撩", u"RDUI"}, {u"列", u"GQJH"}, {u"麟", u"YNJH"}, {u"玲", u"GWYC"}, {u"溜", u"IQYL"}, {u"龙", u"DXV"}, {u"楼", u"SOVG"}, {u"芦", u"AYNR"}, {u"驴", u"CYNT"}, {u"峦", u"YOMJ"}, {u"掠", u"RYIY"}, {u"抡", u"RWXN"}, {u"萝", u"ALQU"},
    // M
    {u"呒", u"KFQN"}, {u"妈", u"VCG"}, {u"埋", u"FJFG"}, {u"瞒", u"HAGW"}, {u"芒", u"AYNB"}, {u"蝥", u"CBTJ"}, {u"么", u"TCU"}, {u"袂", u"PUNW"}, {u"门", u"UYHN"}, {u"萌", u"AJEF"}, {u"眯", u"HOY"}, {u"棉", u"SRMH"}, {u"苗", u"ALF"}, {u"蔑", u"ALDT"}, {u"民", u"N"}, {u"明", u"JEG"}, {u"谬", u"YNWE"}, {u"殁", u"GQMC"}, {u"谋", u"YAFS"}, {u"拇", u"RXGU"},
    // N
    {u"嗯", u"KLDN"}, {u"拿", u"WGKR"}, {u"氖", u"RNEB"}, {u"南", u"FMUF"}, {u"囊", u"GKHE"}, {u"挠", u"RATQ"}, {u"呢", u"KNXN"}, {u"馁", u"QNEV"}, {u"嫩", u"VGKT"}, {u"能", u"CEXX"}, {u"妮", u"VNXN"}, {u"蔫", u"AGHO"}, {u"娘", u"VYVE"}, {u"鸟", u"QYNG"}, {u"捏", u"RJFG"}, {u"您", u"WQIN"}, {u"柠", u"SPSH"}, {u"牛", u"RHK"}, {u"脓", u"EPEY"}, {u"耨", u"DIDF"}, {u"奴", u"VCY"}, {u"女", u"VVVV"}, {u"暖", u"JEFC"}, {u"虐", u"HAAG"}, {u"挪", u"RVFB"},
    // O
    {u"哦", u"KTRT"}, {u"欧", u"AQQW"},
    // P
    {u"啪", u"KRRG"}, {u"拍", u"RRG"}, {u"攀", u"SQQR"}, {u"乓", u"RGYU"}, {u"抛", u"RVLN"}, {u"呸", u"KGIG"}, {u"喷", u"KFAM"}, {u"砰", u"DGUH"}, {u"丕", u"GIGF"}, {u"篇", u"TYNA"}, {u"飘", u"SFIQ"}, {u"氕", u"RNTR"}, {u"拼", u"RUAH"}, {u"乒", u"RGTR"}, {u"坡", u"FHCY"}, {u"剖", u"UKJH"}, {u"扑", u"RHY"},
    // Q
    {u"期", u"ADWE"}, {u"掐", u"RQVG"}, {u"牵", u"DPRH"}, {u"枪", u"SWB"}, {u"橇", u"STFN"}, {u"切", u"AVN"}, {u"钦", u"QQWY"}, {u"青", u"GEF"}, {u"琼", u"GYIY"}, {u"秋", u"TOY"}, {u"区", u"AQI"}, {u"圈", u"LUDB"}, {u"缺", u"RMNW"}, {u"裙", u"PUVK"},
    // R
    {u"然", u"QDOU"}, {u"瓤", u"YKKY"}, {u"饶", u"QNAQ"}, {u"惹", u"ADKN"}, {u"壬", u"TFD"}, {u"扔", u"REN"}, {u"日", u"JJJJ"}, {u"戎", u"ADE"}, {u"揉", u"RCBS"}, {u"茹", u"AVKF"}, {u"软", u"LQWY"}, {u"蕊", u"ANNN"}, {u"闰", u"UGD"}, {u"若", u"ADKF"},
    // S
    {u"撒", u"RAET"}, {u"腮", u"ELNY"}, {u"三", u"DG"}, {u"桑", u"CCCS"}, {u"骚", u"CCYJ"}, {u"瑟", u"GGNT"}, {u"森", u"SSS"}, {u"僧", u"WULJ"}, {u"砂", u"DITT"}, {u"筛", u"TJGH"}, {u"嬗", u"VYLG"}, {u"墒", u"FUMK"}, {u"梢", u"SIEG"}, {u"奢", u"DFTJ"}, {u"蜃", u"DFEJ"}, {u"声", u"FNR"}, {u"式", u"AAD"}, {u"收", u"NHTY"}, {u"蔬", u"ANHQ"}, {u"刷", u"NMHJ"}, {u"率", u"YXIF"}, {u"栓", u"SWGG"}, {u"霜", u"FSHF"}, {u"谁", u"YWYG"}, {u"吮", u"KCQN"}, {u"说", u"YUKQ"}, {u"斯", u"ADWR"}, {u"松", u"SWCY"}, {u"搜", u"RVHC"}, {u"苏", u"ALWU"}, {u"酸", u"SGCT"}, {u"虽", u"KJU"}, {u"孙", u"BIY"}, {u"蓑", u"AYKE"},
    // T
    {u"塌", u"FJNG"}, {u"胎", u"ECKG"}, {u"坍", u"FMYG"}, {u"汤", u"INRT"}, {u"掏", u"RQRM"}, {u"特", u"TRFF"}, {u"藤", u"AEUI"}, {u"梯", u"SUXT"}, {u"天", u"GDI"}, {u"窕", u"PWIQ"}, {u"贴", u"MHKG"}, {u"厅", u"DSK"}, {u"通", u"CEPK"}, {u"偷", u"WWGJ"}, {u"凸", u"HGMG"}, {u"湍", u"IMDJ"}, {u"推", u"RWYG"}, {u"吞", u"GDKF"}, {u"拖", u"RTBN"},
    // W
    {u"挖", u"RPWN"}, {u"歪", u"GIGH"}, {u"琬", u"GPQB"}, {u"汪", u"IGG"}, {u"畏", u"LGEU"}, {u"温", u"IJLG"}, {u"嗡", u"KWCN"}, {u"挝", u"RFPY"}, {u"乌", u"QNGD"},
    // X
    {u"西", u"SGHG"}, {u"瞎", u"HPDK"}, {u"掀", u"RRQW"}, {u"饷", u"QNTK"}, {u"萧", u"AVIJ"}, {u"楔", u"SDHD"}, {u"薪", u"AUSR"}, {u"兴", u"IWU"}, {u"凶", u"QBK"}, {u"羞", u"UDNF"}, {u"盱", u"HGFH"}, {u"喧", u"KPGG"}, {u"靴", u"AFWX"}, {u"洵", u"IQJG"},
    // Y
    {u"压", u"DFYI"}, {u"焉", u"GHGO"}, {u"央", u"MDI"}, {u"邀", u"RYTP"}, {u"耶", u"BBH"}, {u"一", u"G"}, {u"因", u"LDI"}, {u"英", u"AMDU"}, {u"哟", u"KXQY"}, {u"拥", u"REH"}, {u"幽", u"XXMK"}, {u"迂", u"GFPK"}, {u"冤", u"PQKY"}, {u"曰", u"JHNG"}, {u"云", u"FCU"},
    // Z
    {u"匝", u"AMHK"}, {u"栽", u"FASI"}, {u"咱", u"KTHG"}, {u"赃", u"MYFG"}, {u"遭", u"GMAP"}, {u"责", u"GMU"}, {u"贼", u"MADT"}, {u"怎", u"THFN"}, {u"增", u"FULJ"}, {u"扎", u"RNN"}, {u"摘", u"RUMD"}, {u"占", u"HKF"}, {u"张", u"XTAY"}, {u"招", u"RVKG"}, {u"遮", u"YAOP"}, {u"贞", u"HMU"}, {u"蒸", u"ABIO"}, {u"之", u"PPPP"}, {u"中", u"KHK"}, {u"周", u"MFKD"}, {u"祝", u"PYKQ"}, {u"抓", u"RRHY"}, {u"拽", u"RJXT"}, {u"专", u"FNYI"}, {u"庄", u"YFD"}, {u"隹", u"WYG"}, {u"谆", u"YYBG"}, {u"拙", u"RBMH"}, {u"姿", u"UQWV"}, {u"宗", u"PFIU"}, {u"邹", u"QVBH"}, {u"租", u"TEGG"}, {u"钻", u"QHKG"}, {u"嘴", u"KHXE"}, {u"尊", u"USGF"}, {u"作", u"WTHF"},
};

// Position 2: the 2nd character of each page that has 2 or more.
constexpr HoverCodeEntry kPosition2[] = {
    // A
    {u"阿", u"BSKG"}, {u"挨", u"RCTD"}, {u"氨", u"RNPV"}, {u"昂", u"JQBJ"}, {u"敖", u"GQTY"},
    // B
    {u"捌", u"RKLJ"}, {u"柏", u"SRG"}, {u"班", u"GYTG"}, {u"帮", u"DTBH"}, {u"胞", u"EQNN"}, {u"碑", u"DRTF"}, {u"苯", u"ASGF"}, {u"绷", u"XEEG"}, {u"匕", u"XTN"}, {u"蝙", u"JYNA"}, {u"彪", u"HAME"}, {u"憋", u"UMIN"}, {u"斌", u"YGAH"}, {u"冰", u"UIY"}, {u"擘", u"NKUR"}, {u"卜", u"HHY"},
    // C
    {u"嚓", u"KPWI"}, {u"裁", u"FAYE"}, {u"参", u"CDER"}, {u"舱", u"TEWB"}, {u"糙", u"OTFP"}, {u"策", u"TGMI"}, {u"涔", u"IMWN"}, {u"蹭", u"KHUJ"}, {u"叉", u"CYI"}, {u"柴", u"HXSU"}, {u"掺", u"RCDE"}, {u"猖", u"QTJJ"}, {u"抄", u"RITT"}, {u"扯", u"RHG"}, {u"臣", u"AHNH"}, {u"酲", u"SGKG"}, {u"饬", u"QNTL"}, {u"冲", u"UKHH"}, {u"酬", u"SGYH"}, {u"褚", u"PUFJ"}, {u"搋", u"RRHM"}, {u"穿", u"PWAT"}, {u"窗", u"PWTQ"}, {u"炊", u"OQWY"}, {u"椿", u"SDWJ"}, {u"绰", u"XHJH"}, {u"茨", u"AUQW"}, {u"葱", u"AQRN"}, {u"楱", u"SDWD"}, {u"醋", u"SGAJ"}, {u"篡", u"THDC"}, {u"崔", u"MWYF"}, {u"存", u"DHBD"}, {u"撮", u"RJBC"},
    // D
    {u"达", u"DP"}, {u"歹", u"GQI"}, {u"担", u"RJGG"}, {u"挡", u"RIVG"}, {u"捣", u"RQYM"}, {u"得", u"TJGF"}, {u"灯", u"OS"}, {u"坻", u"FQAY"}, {u"掂", u"RYHK"}, {u"碉", u"DMFK"}, {u"爹", u"WQQQ"}, {u"盯", u"HSH"}, {u"铥", u"QTFC"}, {u"冬", u"TUU"}, {u"斗", u"UFK"}, {u"毒", u"GXGU"}, {u"短", u"TDGU"}, {u"兑", u"UKQB"}, {u"砘", u"DGBN"}, {u"哆", u"KQQ"},
    // E
    {u"腭", u"EKKN"}, {u"蒽", u"ALDN"}, {u"儿", u"QTN"},
    // F
    {u"罚", u"LYJJ"}, {u"帆", u"MHMY"}, {u"芳", u"AYB"}, {u"蜚", u"DJDJ"}, {u"酚", u"SGWV"}, {u"封", u"FFFY"}, {u"缶", u"RMK"}, {u"罘", u"LGIU"},
    // G
    {u"嘎", u"KDHA"}, {u"改", u"NTY"}, {u"甘", u"AFD"}, {u"刚", u"MQJH"}, {u"皋", u"RDFJ"}, {u"膈", u"EGKH"}, {u"跟", u"KHVE"}, {u"更", u"GJQ"}, {u"攻", u"ATY"}, {u"勾", u"QCI"}, {u"牯", u"TRDG"}, {u"瓜", u"RCYI"}, {u"拐", u"RKLN"}, {u"关", u"UDU"}, {u"广", u"YYGT"}, {u"簋", u"TVEL"}, {u"滚", u"IUCE"}, {u"郭", u"YBBH"},
    // H
    {u"铪", u"QWGK"}, {u"孩", u"BYNW"}, {u"焓", u"OWYK"}, {u"杭", u"SYMN"}, {u"嚎", u"KYPE"}, {u"曷", u"JQWN"}, {u"黑", u"LFOU"}, {u"很", u"TVEY"}, {u"亨", u"YBJ"}, {u"哄", u"KAWY"}, {u"侯", u"WNTD"}, {u"乎", u"TUHK"}, {u"哗", u"KWXF"}, {u"徊", u"TLKG"}, {u"环", u"GGIY"}, {u"慌", u"NAYQ"}, {u"挥", u"RPLH"}, {u"昏", u"QAJF"}, {u"活", u"ITDG"},
    // J
    {u"记", u"YNN"}, {u"枷", u"SLKG"}, {u"湔", u"IUEJ"}, {u"姜", u"UGVF"}, {u"椒", u"SHIC"}, {u"接", u"RUVG"}, {u"馑", u"QNAG"}, {u"兢", u"DQDQ"}, {u"窘", u"PWVK"}, {u"赳", u"FHNH"}, {u"炬", u"OANG"}, {u"鹃", u"KEQG"}, {u"爝", u"OELF"}, {u"菌", u"ALTU"},
    // K
    {u"咖", u"KLKG"}, {u"揩", u"RXXR"}, {u"堪", u"FADN"}, {u"康", u"YVII"}, {u"拷", u"RFTN"}, {u"瞌", u"HFCL"}, {u"啃", u"KHEG"}, {u"吭", u"KYMN"}, {u"恐", u"AMYN"}, {u"口", u"KKKK"}, {u"哭", u"KKDU"}, {u"垮", u"FDFN"}, {u"筷", u"TNNW"}, {u"款", u"FFIW"}, {u"筐", u"TAGF"}, {u"蝰", u"JDFF"}, {u"昆", u"JXXB"}, {u"扩", u"RYT"},
    // L
    {u"拉", u"RUG"}, {u"来", u"GOI"}, {u"婪", u"SSVF"}, {u"榔", u"SYVB"}, {u"劳", u"APLB"}, {u"乐", u"QII"}, {u"镭", u"QFLG"}, {u"楞", u"SLYN"}, {u"粝", u"ODDN"}, {u"鲢", u"QGLP"}, {u"凉", u"UYIY"}, {u"聊", u"BQTB"}, {u"裂", u"GQJE"}, {u"躏", u"KHAY"}, {u"菱", u"AFWT"}, {u"琉", u"GYCQ"}, {u"珑", u"GDXN"}, {u"娄", u"OVF"}, {u"卢", u"HNE"}, {u"吕", u"KKF"}, {u"挛", u"YORJ"}, {u"略", u"LTKG"}, {u"轮", u"LWXN"}, {u"螺", u"JLXI"},
    // M
    {u"麻", u"YSSI"}, {u"买", u"NUDU"}, {u"馒", u"QNJC"}, {u"茫", u"AIYN"}, {u"蟊", u"CBTJ"}, {u"魅", u"RQCI"}, {u"闷", u"UNI"}, {u"蒙", u"APGE"}, {u"醚", u"SGOP"}, {u"眠", u"HNAN"}, {u"描", u"RALG"}, {u"灭", u"GOI"}, {u"抿", u"RNAN"}, {u"螟", u"JPJU"}, {u"缪", u"XNWE"}, {u"镆", u"QAJD"}, {u"牟", u"CRHJ"}, {u"牡", u"TRFG"},
    // N
    {u"哪", u"KVFB"}, {u"乃", u"ETN"}, {u"男", u"LLB"}, {u"攮", u"RGKE"}, {u"脑", u"EYBH"}, {u"讷", u"YMWY"}, {u"内", u"MWI"}, {u"恁", u"WTFN"}, {u"霓", u"FVQB"}, {u"拈", u"RHKG"}, {u"酿", u"SGYE"}, {u"尿", u"NII"}, {u"聂", u"BCCU"}, {u"狞", u"QTPS"}, {u"扭", u"RNFG"}, {u"浓", u"IPEY"}, {u"努", u"VCLB"}, {u"钕", u"QVG"}, {u"疟", u"UAGD"}, {u"懦", u"NFDJ"},
    // O
    {u"噢", u"KTMD"}, {u"鸥", u"AQQG"},
    // P
    {u"趴", u"KHWY"}, {u"排", u"RDJD"}, {u"潘", u"ITOL"}, {u"庞", u"YDXV"}, {u"咆", u"KQNN"}, {u"胚", u"EGIG"}, {u"盆", u"WVLF"}, {u"抨", u"RGUH"}, {u"邳", u"GIGB"}, {u"偏", u"WYNA"}, {u"漂", u"ISFI"}, {u"撇", u"RUMT"}, {u"频", u"HIDM"}, {u"坪", u"FGUH"}, {u"泼", u"INTY"}, {u"裒", u"YVEU"}, {u"铺", u"QGEY"},
    // Q
    {u"欺", u"ADWW"}, {u"恰", u"NWGK"}, {u"扦", u"RTFH"}, {u"呛", u"KWBN"}, {u"锹", u"QTOY"}, {u"茄", u"ALKF"}, {u"侵", u"WVPC"}, {u"轻", u"LCAG"}, {u"穷", u"PWLB"}, {u"丘", u"RGD"}, {u"朐", u"EQKG"}, {u"颧", u"AKKM"}, {u"炔", u"ONW"}, {u"群", u"VTKD"},
    // R
    {u"燃", u"OQDO"}, {u"壤", u"FYKE"}, {u"扰", u"RDNN"}, {u"热", u"RVYO"}, {u"仁", u"WFG"}, {u"仍", u"WEN"}, {u"茸", u"ABF"}, {u"柔", u"CBTS"}, {u"蠕", u"JFDJ"}, {u"阮", u"BFQN"}, {u"瑞", u"GMDJ"}, {u"润", u"IUGG"}, {u"弱", u"XUXU"},
    // S
    {u"洒", u"ISG"}, {u"鳃", u"QGLN"}, {u"叁", u"CDDF"}, {u"嗓", u"KCCS"}, {u"搔", u"RCYJ"}, {u"色", u"QCB"}, {u"杀", u"QSU"}, {u"晒", u"JSG"}, {u"骟", u"CYNN"}, {u"伤", u"WTLN"}, {u"捎", u"RIEG"}, {u"赊", u"MWFI"}, {u"糁", u"OCDE"}, {u"生", u"TGD"}, {u"示", u"FIU"}, {u"手", u"RTGH"}, {u"枢", u"SAQY"}, {u"耍", u"DMJV"}, {u"摔", u"RYXF"}, {u"拴", u"RWG"}, {u"双", u"CCY"}, {u"水", u"IIII"}, {u"瞬", u"HEPH"}, {u"硕", u"DDMY"}, {u"撕", u"RADR"}, {u"耸", u"WWB"}, {u"艘", u"TEVC"}, {u"酥", u"SGTY"}, {u"蒜", u"AFII"}, {u"隋", u"BDAE"}, {u"损", u"RKMY"}, {u"梭", u"SCWT"},
    // T
    {u"他", u"WBN"}, {u"苔", u"ACKF"}, {u"摊", u"RCWY"}, {u"塘", u"FYVK"}, {u"涛", u"IDTF"}, {u"忒", u"ANI"}, {u"腾", u"EUDC"}, {u"剔", u"JQRJ"}, {u"添", u"IGDN"}, {u"挑", u"RIQN"}, {u"铁", u"QRWY"}, {u"听", u"KRH"}, {u"桐", u"SMGK"}, {u"投", u"RMCY"}, {u"秃", u"TMB"}, {u"团", u"LFT"}, {u"颓", u"TMDM"}, {u"囤", u"LGBN"}, {u"托", u"RTAN"},
    // W
    {u"哇", u"KFFG"}, {u"外", u"QHY"}, {u"脘", u"EPFQ"}, {u"王", u"GGGG"}, {u"胃", u"LEF"}, {u"瘟", u"UJLD"}, {u"翁", u"WCNF"}, {u"蜗", u"JKMW"}, {u"钨", u"QQNG"},
    // X
    {u"析", u"SRH"}, {u"虾", u"JGHY"}, {u"锨", u"QRQW"}, {u"庠", u"YUDK"}, {u"硝", u"DIEG"}, {u"些", u"HXFF"}, {u"芯", u"ANU"}, {u"星", u"JTGF"}, {u"兄", u"KQB"}, {u"修", u"WHTE"}, {u"溆", u"IWTC"}, {u"铉", u"QYXY"}, {u"薛", u"AWNU"}, {u"恂", u"NQJG"},
    // Y
    {u"押", u"RLH"}, {u"咽", u"KLDY"}, {u"殃", u"GQMD"}, {u"腰", u"ESVG"}, {u"椰", u"SBB"}, {u"壹", u"FPGU"}, {u"洇", u"ILDY"}, {u"瑛", u"GAMD"}, {u"唷", u"KYCE"}, {u"佣", u"WEH"}, {u"悠", u"WHTN"}, {u"淤", u"IYWU"}, {u"渊", u"ITOH"}, {u"约", u"XQYY"}, {u"耘", u"DIFC"},
    // Z
    {u"砸", u"DAMH"}, {u"哉", u"FAKD"}, {u"攒", u"RTFM"}, {u"脏", u"EYF"}, {u"糟", u"OGMJ"}, {u"赜", u"AHKM"}, {u"谮", u"YAQJ"}, {u"憎", u"NULJ"}, {u"喳", u"KSJG"}, {u"斋", u"YDMJ"}, {u"沾", u"IHKG"}, {u"章", u"UJJ"}, {u"昭", u"JVKG"}, {u"折", u"RRH"}, {u"侦", u"WHMY"}, {u"挣", u"RQVH"}, {u"芝", u"APU"}, {u"盅", u"KHLF"}, {u"舟", u"TEI"}, {u"注", u"IYGG"}, {u"爪", u"RHYI"}, {u"砖", u"DFNY"}, {u"桩", u"SYF"}, {u"椎", u"SWYG"}, {u"准", u"UWYG"}, {u"捉", u"RKHY"}, {u"资", u"UQWM"}, {u"踪", u"KHPI"}, {u"驺", u"CQVG"}, {u"菹", u"AIEG"}, {u"躜", u"KHTM"}, {u"醉", u"SGYF"}, {u"遵", u"USGP"}, {u"昨", u"JTHF"},
};

// Position 3: the 3rd character of each page that has 3 or more.
// 伽 is WLK here and WLKG at position 13; 怂 is WWN here and WWNU at 5.
constexpr HoverCodeEntry kPosition3[] = {
    // A
    {u"呵", u"KSKG"}, {u"哎", u"KAQ"}, {u"安", u"PV"}, {u"盎", u"MDLF"}, {u"熬", u"GQTO"},
    // B
    {u"扒", u"RWY"}, {u"百", u"DJF"}, {u"搬", u"RTEC"}, {u"梆", u"SDTB"}, {u"包", u"QNV"}, {u"悲", u"DJDN"}, {u"本", u"SG"}, {u"甭", u"GIEJ"}, {u"俾", u"WRTF"}, {u"笾", u"TLP"}, {u"膘", u"ESFI"}, {u"别", u"KLJ"}, {u"濒", u"IHIM"}, {u"柄", u"SGMW"}, {u"檗", u"NKUS"}, {u"哺", u"KGEY"},
    // C
    {u"礤", u"DAWI"}, {u"材", u"SFT"}, {u"蚕", u"GDJ"}, {u"仓", u"WBB"}, {u"槽", u"SGMJ"}, {u"侧", u"WMJ"}, {u"噌", u"KULJ"}, {u"茬", u"ADHF"}, {u"豺", u"EEFT"}, {u"蝉", u"JUJF"}, {u"场", u"FNRT"}, {u"钞", u"QIT"}, {u"撤", u"RYCT"}, {u"辰", u"DFEI"}, {u"撑", u"RIPR"}, {u"媸", u"VBHJ"}, {u"虫", u"JHNY"}, {u"畴", u"LDTF"}, {u"蜍", u"JWT"}, {u"膪", u"EUPK"}, {u"椽", u"SXEY"}, {u"幢", u"MHUF"}, {u"捶", u"RTGF"}, {u"醇", u"SGYB"}, {u"啜", u"KCCC"}, {u"磁", u"DUXX"}, {u"囱", u"TLQI"}, {u"腠", u"EDWD"}, {u"簇", u"TYTD"}, {u"窜", u"PWKH"}, {u"催", u"WMWY"}, {u"寸", u"FGHY"}, {u"搓", u"RUDA"},
    // D
    {u"答", u"TWGK"}, {u"傣", u"WDWI"}, {u"丹", u"MYD"}, {u"党", u"IPKQ"}, {u"蹈", u"KHEV"}, {u"的", u"R"}, {u"登", u"WGKU"}, {u"荻", u"AQTO"}, {u"滇", u"IFHW"}, {u"叼", u"KNG"}, {u"碟", u"DANS"}, {u"叮", u"KSH"}, {u"董", u"ATGF"}, {u"抖", u"RUFH"}, {u"犊", u"TRFD"}, {u"锻", u"QWDC"}, {u"队", u"BW"}, {u"蹲", u"KHUF"}, {u"多", u"QQ"},
    // E
    {u"锇", u"QTRT"}, {u"摁", u"RLDN"}, {u"耳", u"BGHG"},
    // F
    {u"筏", u"TWA"}, {u"番", u"TOL"}, {u"方", u"YY"}, {u"篚", u"TADD"}, {u"吩", u"KWV"}, {u"枫", u"SMQY"}, {u"稃", u"TEBG"},
    // G
    {u"伽", u"WLK"}, {u"概", u"SVCQ"}, {u"杆", u"SFH"}, {u"钢", u"QMQY"}, {u"高", u"YMK"}, {u"硌", u"DTK"}, {u"亘", u"GJG"}, {u"庚", u"YVWI"}, {u"功", u"ALN"}, {u"沟", u"IQCY"}, {u"牿", u"TRTK"}, {u"剐", u"KMWJ"}, {u"怪", u"NCFG"}, {u"官", u"PNHN"}, {u"逛", u"QTGP"}, {u"鲑", u"QGFF"}, {u"棍", u"SJXX"}, {u"国", u"L"},
    // H
    {u"海", u"ITXU"}, {u"顸", u"FDMY"}, {u"航", u"TEYM"}, {u"豪", u"YPEU"}, {u"盍", u"FCLF"}, {u"狠", u"QTVE"}, {u"横", u"SAMW"}, {u"烘", u"OAWY"}, {u"猴", u"QTWD"}, {u"忽", u"QRNU"}, {u"华", u"WXFJ"}, {u"怀", u"NGIY"}, {u"桓", u"SGJG"}, {u"黄", u"AMWU"}, {u"辉", u"IQPL"}, {u"婚", u"VQAJ"}, {u"伙", u"WOY"},
    // J
    {u"既", u"VCAQ"}, {u"夹", u"GUW"}, {u"蹇", u"PFJH"}, {u"将", u"UQF"}, {u"礁", u"DWYO"}, {u"皆", u"XXRF"}, {u"廑", u"YAKG"}, {u"茎", u"ACAF"}, {u"迥", u"MKPD"}, {u"鬏", u"DETO"}, {u"剧", u"NDJH"}, {u"娟", u"VKE"}, {u"镢", u"QDUW"}, {u"钧", u"QQUG"},
    // K
    {u"卡", u"HHU"}, {u"楷", u"SXXR"}, {u"勘", u"ADWL"}, {u"糠", u"OYVI"}, {u"烤", u"OFTN"}, {u"钶", u"QSKG"}, {u"垦", u"VEFF"}, {u"铿", u"QJCF"}, {u"孔", u"BNN"}, {u"扣", u"RKG"}, {u"窟", u"PWNM"}, {u"挎", u"RDFN"}, {u"侩", u"WWFC"}, {u"髋", u"MEPQ"}, {u"狂", u"QTGG"}, {u"篑", u"TKHM"}, {u"捆", u"RLSY"}, {u"廓", u"YYBB"},
    // L
    {u"喇", u"KGKJ"}, {u"赖", u"GKIM"}, {u"栏", u"SUFG"}, {u"狼", u"QTYE"}, {u"牢", u"PRHJ"}, {u"了", u"B"}, {u"蕾", u"AFLF"}, {u"冷", u"UWYC"}, {u"醴", u"SGMU"}, {u"联", u"BUDY"}, {u"梁", u"IVWS"}, {u"僚", u"WDUI"}, {u"烈", u"GQJO"}, {u"琳", u"GSSY"}, {u"零", u"FWYC"}, {u"榴", u"SQYL"}, {u"聋", u"DXBF"}, {u"搂", u"ROVG"}, {u"颅", u"HNDM"}, {u"铝", u"QKKG"}, {u"孪", u"YOBF"}, {u"锊", u"QEFY"}, {u"伦", u"WWXN"}, {u"罗", u"LQ"},
    // M
    {u"玛", u"GCG"}, {u"麦", u"GTU"}, {u"蛮", u"YOJU"}, {u"盲", u"YNHF"}, {u"髦", u"DETN"}, {u"玫", u"GTY"}, {u"们", u"WUN"}, {u"檬", u"SAPE"}, {u"靡", u"YSSD"}, {u"绵", u"XRMH"}, {u"瞄", u"HALG"}, {u"咩", u"KUD"}, {u"皿", u"LHNG"}, {u"鸣", u"KQYG"}, {u"秣", u"TGSY"}, {u"某", u"AFSU"}, {u"亩", u"YLF"},
    // N
    {u"呐", u"KMW"}, {u"奶", u"VEN"}, {u"难", u"CWYG"}, {u"囔", u"KGKE"}, {u"恼", u"NYBH"}, {u"倪", u"WVQN"}, {u"年", u"RH"}, {u"嬲", u"LLVL"}, {u"孽", u"AWNB"}, {u"凝", u"UXTH"}, {u"钮", u"QNFG"}, {u"农", u"PEI"}, {u"怒", u"VCNU"}, {u"衄", u"TLNF"}, {u"糯", u"OFDJ"},
    // O
    {u"喔", u"KNGF"}, {u"殴", u"AQMC"},
    // P
    {u"爬", u"RHYC"}, {u"牌", u"THGF"}, {u"盘", u"TELF"}, {u"旁", u"UPY"}, {u"刨", u"QNJH"}, {u"培", u"FUKG"}, {u"湓", u"IWVL"}, {u"烹", u"YBOU"}, {u"坯", u"FGIG"}, {u"片", u"THGN"}, {u"瓢", u"SFIY"}, {u"瞥", u"UMIH"}, {u"贫", u"WVM"}, {u"苹", u"AGUH"}, {u"颇", u"HCDM"}, {u"掊", u"RUKG"}, {u"仆", u"WHY"},
    // Q
    {u"栖", u"SSG"}, {u"洽", u"IWGK"}, {u"钎", u"QTFH"}, {u"腔", u"EPWA"}, {u"敲", u"YMKC"}, {u"且", u"EGD"}, {u"亲", u"USU"}, {u"氢", u"RNCA"}, {u"邛", u"ABH"}, {u"邱", u"RGBH"}, {u"祛", u"PYFC"}, {u"权", u"SCY"}, {u"瘸", u"ULKW"}, {u"逡", u"CWTP"},
    // R
    {u"冉", u"MFD"}, {u"攘", u"RYKE"}, {u"绕", u"XATQ"}, {u"喏", u"KADK"}, {u"人", u"W"}, {u"蓉", u"APWK"}, {u"肉", u"MWWI"}, {u"儒", u"WFDJ"}, {u"朊", u"EFQ"}, {u"锐", u"QUKQ"}, {u"箬", u"TADK"},
    // S
    {u"萨", u"ABUT"}, {u"塞", u"PFJF"}, {u"伞", u"WUH"}, {u"丧", u"FUE"}, {u"扫", u"RVG"}, {u"涩", u"IVYH"}, {u"刹", u"QSJH"}, {u"酾", u"SGGY"}, {u"膻", u"EYLG"}, {u"商", u"UMWK"}, {u"稍", u"TIE"}, {u"蛇", u"JPX"}, {u"砷", u"DJHH"}, {u"甥", u"TGLL"}, {u"士", u"FGHG"}, {u"首", u"UTHF"}, {u"梳", u"SYCQ"}, {u"唰", u"KNMJ"}, {u"衰", u"YKGE"}, {u"闩", u"UGD"}, {u"爽", u"DQQQ"}, {u"睡", u"HTGF"}, {u"顺", u"KDMY"}, {u"朔", u"UBTE"}, {u"嘶", u"KADR"}, {u"怂", u"WWN"}, {u"擞", u"ROVT"}, {u"俗", u"WWWK"}, {u"算", u"THAJ"}, {u"随", u"BDEP"}, {u"笋", u"TVTR"}, {u"唆", u"KCWT"},
    // T
    {u"它", u"PX"}, {u"抬", u"RCK"}, {u"贪", u"WYNM"}, {u"搪", u"RYVK"}, {u"滔", u"IEVG"}, {u"忑", u"GHNU"}, {u"疼", u"UTUI"}, {u"踢", u"KHJR"}, {u"填", u"FFHW"}, {u"条", u"TSU"}, {u"帖", u"MHHK"}, {u"烃", u"OCAG"}, {u"酮", u"SGMK"}, {u"头", u"UDI"}, {u"突", u"PWDU"}, {u"抟", u"RFNY"}, {u"腿", u"EVEP"}, {u"屯", u"GBNV"}, {u"脱", u"EUKQ"},
    // W
    {u"蛙", u"JFF"}, {u"崴", u"MDGT"}, {u"畹", u"LPQB"}, {u"亡", u"YNV"}, {u"喂", u"KLGE"}, {u"璺", u"WFMY"}, {u"瓮", u"WCGN"}, {u"涡", u"IKMW"}, {u"呜", u"KQNG"},
    // X
    {u"熙", u"AHKO"}, {u"匣", u"ALK"}, {u"先", u"TFQB"}, {u"骧", u"CYKE"}, {u"霄", u"FIEF"}, {u"歇", u"JQWW"}, {u"锌", u"QUH"}, {u"腥", u"EJTG"}, {u"胸", u"EQQB"}, {u"休", u"WS"}, {u"顼", u"GDMY"}, {u"痃", u"UYXI"}, {u"学", u"IPB"}, {u"浔", u"IVFY"},
    // Y
    {u"鸦", u"AHTG"}, {u"烟", u"OLD"}, {u"鸯", u"MDQG"}, {u"妖", u"VTDY"}, {u"掖", u"RYWY"}, {u"依", u"WYEY"}, {u"姻", u"VLDY"}, {u"应", u"YID"}, {u"臃", u"EYXY"}, {u"优", u"WDNN"}, {u"盂", u"GFL"}, {u"鸳", u"QBQG"}, {u"月", u"EEEE"}, {u"纭", u"XFCY"},
    // Z
    {u"扎", u"RNN"}, {u"灾", u"PO"}, {u"赞", u"TFQM"}, {u"葬", u"AGQA"}, {u"凿", u"OGUB"}, {u"啧", u"KGMY"}, {u"曾", u"ULJF"}, {u"渣", u"ISJG"}, {u"宅", u"PTAB"}, {u"粘", u"OHKG"}, {u"彰", u"UJET"}, {u"沼", u"IVKG"}, {u"哲", u"RRKF"}, {u"帧", u"MHHM"}, {u"睁", u"HQVH"}, {u"吱", u"KFCY"}, {u"忠", u"KHNU"}, {u"州", u"YTYH"}, {u"驻", u"CYGG"}, {u"转", u"LFNY"}, {u"装", u"UFYE"}, {u"锥", u"QWYG"}, {u"肫", u"EGBN"}, {u"卓", u"HJJ"}, {u"咨", u"UQWK"}, {u"综", u"XPFI"}, {u"诹", u"YBCY"}, {u"足", u"KHU"}, {u"缵", u"XTFM"}, {u"最", u"JBCU"}, {u"撙", u"RUSF"}, {u"左", u"DAF"},
};

// Position 4: the 4th character of each page that has 4 or more.
// 还 is GIP here (page "huan") and GIPI at position 8 (page "hai").
constexpr HoverCodeEntry kPosition4[] = {
    // A
    {u"吖", u"KUHH"}, {u"哀", u"YEU"}, {u"俺", u"WDJN"}, {u"翱", u"RDFN"},
    // B
    {u"叭", u"KWY"}, {u"摆", u"RLFC"}, {u"扳", u"RRCY"}, {u"榜", u"SUPY"}, {u"褒", u"YWKE"}, {u"卑", u"RTFJ"}, {u"笨", u"TSGF"}, {u"泵", u"DIU"}, {u"荜", u"AXXF"}, {u"鳊", u"QGYA"}, {u"表", u"GE"}, {u"瘪", u"UTHX"}, {u"滨", u"IPRW"}, {u"丙", u"GMW"}, {u"礴", u"DAIF"}, {u"补", u"PUHY"},
    // C
    {u"才", u"FT"}, {u"残", u"GQGT"}, {u"沧", u"IWBN"}, {u"曹", u"GMAJ"}, {u"册", u"MMGD"}, {u"茶", u"AWS"}, {u"侪", u"WYJH"}, {u"馋", u"QNQU"}, {u"尝", u"IPFC"}, {u"朝", u"FJE"}, {u"掣", u"RMHR"}, {u"尘", u"IFF"}, {u"称", u"TQIY"}, {u"敕", u"GKIT"}, {u"崇", u"MPFI"}, {u"踌", u"KHDF"}, {u"蹰", u"KHDF"}, {u"踹", u"KHMJ"}, {u"传", u"WFNY"}, {u"床", u"YSI"}, {u"锤", u"QTGF"}, {u"唇", u"DFEK"}, {u"辍", u"LCCC"}, {u"雌", u"HXWY"}, {u"匆", u"QRYI"}, {u"辏", u"LDWD"}, {u"促", u"WKHY"}, {u"汆", u"TYIU"}, {u"脆", u"EQDB"}, {u"忖", u"NFY"}, {u"措", u"RAJG"},
    // D
    {u"瘩", u"UAWK"}, {u"戴", u"FALW"}, {u"单", u"UJFJ"}, {u"荡", u"AINR"}, {u"倒", u"WGCJ"}, {u"锝", u"QJGF"}, {u"等", u"TFFU"}, {u"娣", u"VUXT"}, {u"碘", u"DMAW"}, {u"雕", u"MFKY"}, {u"蝶", u"JANS"}, {u"钉", u"QSH"}, {u"懂", u"NATF"}, {u"陡", u"BFHY"}, {u"独", u"QTJ"}, {u"段", u"WDMC"}, {u"对", u"CF"}, {u"敦", u"YBTY"}, {u"夺", u"DFU"},
    // E
    {u"锷", u"QKKN"}, {u"嗯", u"KLDN"}, {u"尔", u"QIU"},
    // F
    {u"伐", u"WAT"}, {u"翻", u"TOLN"}, {u"肪", u"EYN"}, {u"翡", u"DJDN"}, {u"氛", u"RNWV"}, {u"蜂", u"JTDH"}, {u"馥", u"TJTT"},
    // G
    {u"尬", u"DNWJ"}, {u"钙", u"QGHN"}, {u"柑", u"SAFG"}, {u"缸", u"RMAG"}, {u"膏", u"YPKE"}, {u"镉", u"QGKH"}, {u"茛", u"AVEU"}, {u"羹", u"UGOD"}, {u"恭", u"AWNU"}, {u"苟", u"AQKF"}, {u"臌", u"EFKC"}, {u"寡", u"PDEV"}, {u"冠", u"PFQF"}, {u"咣", u"KIQN"}, {u"鳜", u"QGDW"}, {u"衮", u"UCEU"}, {u"果", u"JSI"},
    // H
    {u"氦", u"RNYW"}, {u"颔", u"WYNM"}, {u"行", u"TFHH"}, {u"毫", u"YPTN"}, {u"颌", u"WGKM"}, {u"恨", u"NVE"}, {u"衡", u"TQDH"}, {u"虹", u"JAG"}, {u"吼", u"KBNN"}, {u"瑚", u"GDE"}, {u"猾", u"QTME"}, {u"淮", u"IWYG"}, {u"还", u"GIP"}, {u"磺", u"DAMW"}, {u"徽", u"TMGT"}, {u"魂", u"FCRC"}, {u"火", u"OOOO"},
    // J
    {u"忌", u"NNU"}, {u"佳", u"WFFG"}, {u"謇", u"PFJY"}, {u"浆", u"UQIU"}, {u"焦", u"WYOU"}, {u"秸", u"TFKG"}, {u"妗", u"VWYN"}, {u"睛", u"HGEG"}, {u"扃", u"YNMK"}, {u"揪", u"RTOY"}, {u"倨", u"WNDG"}, {u"倦", u"WUDB"}, {u"蹶", u"KHDW"}, {u"军", u"PL"},
    // K
    {u"咯", u"KTKG"}, {u"凯", u"MNMN"}, {u"坎", u"FQWY"}, {u"扛", u"RAG"}, {u"靠", u"TFKD"}, {u"锞", u"QJSY"}, {u"恳", u"VENU"}, {u"控", u"RPWA"}, {u"寇", u"PFQC"}, {u"苦", u"ADF"}, {u"跨", u"KHDN"}, {u"快", u"NNWY"}, {u"框", u"SAGG"}, {u"跬", u"KHFF"}, {u"困", u"LSI"}, {u"阔", u"UITD"},
    // L
    {u"蜡", u"JAJG"}, {u"崃", u"MGOY"}, {u"拦", u"RUFG"}, {u"廊", u"YYVB"}, {u"老", u"FTXB"}, {u"仂", u"WLN"}, {u"累", u"LXI"}, {u"塄", u"FLYN"}, {u"跞", u"KHQI"}, {u"莲", u"ALP"}, {u"粱", u"IVWO"}, {u"燎", u"ODUI"}, {u"劣", u"ITLB"}, {u"林", u"SS"}, {u"龄", u"HWBC"}, {u"硫", u"DYCQ"}, {u"咙", u"KDXN"}, {u"篓", u"TOV"}, {u"庐", u"YYNE"}, {u"侣", u"WKKG"}, {u"滦", u"IYOS"}, {u"仑", u"WXB"}, {u"逻", u"LQP"},
    // M
    {u"码", u"DCG"}, {u"卖", u"FNUD"}, {u"满", u"IAGW"}, {u"氓", u"YNNA"}, {u"猫", u"QTAL"}, {u"枚", u"STY"}, {u"扪", u"RUN"}, {u"盟", u"JEL"}, {u"糜", u"YSSO"}, {u"冕", u"JQKQ"}, {u"藐", u"AEEQ"}, {u"乜", u"NNV"}, {u"悯", u"NUYY"}, {u"铭", u"QQKG"}, {u"瘼", u"UAJD"}, {u"侔", u"WCRH"}, {u"姆", u"VXGU"},
    // N
    {u"钠", u"QMWY"}, {u"耐", u"DMJF"}, {u"喃", u"KFMF"}, {u"馕", u"QNGE"}, {u"闹", u"UYMH"}, {u"泥", u"INX"}, {u"碾", u"DNAE"}, {u"脲", u"ENIY"}, {u"啮", u"KHWB"}, {u"宁", u"PS"}, {u"纽", u"XNFG"}, {u"弄", u"GAJ"}, {u"弩", u"VCX"}, {u"恧", u"DMJN"}, {u"诺", u"YADK"},
    // O
    {u"藕", u"ADIY"},
    // P
    {u"帕", u"MHRG"}, {u"徘", u"TDJD"}, {u"磐", u"TEMD"}, {u"耪", u"DIUY"}, {u"炮", u"OQNN"}, {u"裴", u"DJDE"}, {u"澎", u"IFKE"}, {u"圮", u"FNN"}, {u"骗", u"CYNA"}, {u"票", u"SFIU"}, {u"苤", u"AGIG"}, {u"品", u"KKK"}, {u"萍", u"AIGH"}, {u"婆", u"IHCV"}, {u"莆", u"AGEY"},
    // Q
    {u"戚", u"DHIT"}, {u"葜", u"ADHD"}, {u"铅", u"QMKG"}, {u"羌", u"UDNB"}, {u"悄", u"NIEG"}, {u"怯", u"NFCY"}, {u"秦", u"DWTU"}, {u"倾", u"WXDM"}, {u"茕", u"APNF"}, {u"球", u"GFIY"}, {u"鸲", u"QKQG"}, {u"醛", u"SGAG"}, {u"却", u"FCBH"},
    // R
    {u"染", u"IVSU"}, {u"嚷", u"KYKE"}, {u"荛", u"AATQ"}, {u"忍", u"VYNU"}, {u"荣", u"APSU"}, {u"糅", u"OCBS"}, {u"孺", u"BFDJ"}, {u"芮", u"AMWU"}, {u"偌", u"WADK"},
    // S
    {u"卅", u"GKK"}, {u"赛", u"PFJM"}, {u"散", u"AETY"}, {u"搡", u"RCCS"}, {u"嫂", u"VVHC"}, {u"啬", u"FULK"}, {u"沙", u"IITT"}, {u"钐", u"QET"}, {u"赏", u"IPKM"}, {u"烧", u"OATQ"}, {u"舌", u"TDD"}, {u"申", u"JHK"}, {u"牲", u"TRTG"}, {u"世", u"AN"}, {u"守", u"PF"}, {u"殊", u"GQRI"}, {u"甩", u"ENV"}, {u"涮", u"INMJ"}, {u"孀", u"VFSH"}, {u"税", u"TUKQ"}, {u"舜", u"EPQH"}, {u"烁", u"OQIY"}, {u"思", u"LN"}, {u"颂", u"WCDM"}, {u"嗽", u"KGKW"}, {u"素", u"GXIU"}, {u"狻", u"QTCT"}, {u"绥", u"XEVG"}, {u"荪", u"ABIU"}, {u"缩", u"XPWJ"},
    // T
    {u"她", u"VBN"}, {u"台", u"CK"}, {u"瘫", u"UCWY"}, {u"堂", u"IPKF"}, {u"绦", u"XTSY"}, {u"铽", u"QANY"}, {u"誊", u"UDYF"}, {u"锑", u"QUXT"}, {u"田", u"LLLL"}, {u"迢", u"VKP"}, {u"萜", u"AMHK"}, {u"汀", u"ISH"}, {u"瞳", u"HUJF"}, {u"透", u"TEPV"}, {u"图", u"LTU"}, {u"彖", u"XEU"}, {u"蜕", u"JUKQ"}, {u"臀", u"NAWE"}, {u"鸵", u"QYNX"},
    // W
    {u"洼", u"IFFG"}, {u"豌", u"GKUB"}, {u"枉", u"SGG"}, {u"魏", u"TVRC"}, {u"蚊", u"JYY"}, {u"蓊", u"AWCN"}, {u"窝", u"PWKW"}, {u"巫", u"AWWI"},
    // X
    {u"昔", u"AJF"}, {u"霞", u"FNHC"}, {u"仙", u"WMH"}, {u"缃", u"XSHG"}, {u"削", u"IEJH"}, {u"蝎", u"JJQN"}, {u"欣", u"RQWY"}, {u"猩", u"QTJG"}, {u"匈", u"QQBK"}, {u"朽", u"SGNN"}, {u"栩", u"SNG"}, {u"镟", u"QYTH"}, {u"穴", u"PWU"}, {u"曛", u"JTGO"},
    // Y
    {u"鸭", u"LQYG"}, {u"阉", u"UDJN"}, {u"秧", u"TMDY"}, {u"瑶", u"GERM"}, {u"噎", u"KFPU"}, {u"铱", u"QYEY"}, {u"氤", u"RNLD"}, {u"樱", u"SMMV"}, {u"痈", u"UEK"}, {u"忧", u"NDNN"}, {u"竽", u"TGFJ"}, {u"元", u"FQB"}, {u"刖", u"EJH"}, {u"芸", u"AFCU"},
    // Z
    {u"咂", u"KAMH"}, {u"宰", u"PUJ"}, {u"瓒", u"GTFM"}, {u"奘", u"NHDD"}, {u"藻", u"AIKS"}, {u"帻", u"MHGM"}, {u"赠", u"MULJ"}, {u"札", u"SNN"}, {u"窄", u"PWTF"}, {u"毡", u"TFNK"}, {u"獐", u"QTUJ"}, {u"找", u"RAT"}, {u"蛰", u"RVYJ"}, {u"浈", u"IHMY"}, {u"狰", u"QTQH"}, {u"枝", u"SFCY"}, {u"钟", u"QKHH"}, {u"洲", u"IYTH"}, {u"伫", u"WPGG"}, {u"撰", u"RNNW"}, {u"妆", u"UVG"}, {u"骓", u"CWYG"}, {u"窀", u"PWGN"}, {u"桌", u"HJSU"}, {u"兹", u"UXXU"}, {u"淙", u"IPFI"}, {u"陬", u"BBCY"}, {u"卒", u"YWWF"}, {u"纂", u"THDI"}, {u"罪", u"LDJD"}, {u"樽", u"SUSF"}, {u"佐", u"WDAG"},
};

// Position 5: the 5th character of each page that has 5 or more.
// 怂 is WWNU here (page "zong") and WWN at position 3 (page "song").
constexpr HoverCodeEntry kPosition5[] = {
    // A
    {u"锕", u"QBSK"}, {u"唉", u"KCTD"}, {u"按", u"RPVG"}, {u"袄", u"PUTD"},
    // B
    {u"吧", u"KCN"}, {u"佰", u"WDJG"}, {u"般", u"TEMC"}, {u"膀", u"EUPY"}, {u"雹", u"FQNB"}, {u"北", u"UX"}, {u"畚", u"CDLF"}, {u"蹦", u"KHME"}, {u"荸", u"AFPB"}, {u"鞭", u"AFWQ"}, {u"婊", u"VGEY"}, {u"蹩", u"UMIH"}, {u"宾", u"PRGW"}, {u"秉", u"TGVI"}, {u"钹", u"QDCY"}, {u"埠", u"FWNF"},
    // C
    {u"财", u"MFT"}, {u"惭", u"NLRH"}, {u"藏", u"ADNT"}, {u"草", u"AJJ"}, {u"测", u"IMJH"}, {u"查", u"SJG"}, {u"钗", u"QCYY"}, {u"谗", u"YQKU"}, {u"常", u"IPKH"}, {u"嘲", u"KFJE"}, {u"彻", u"TAVN"}, {u"晨", u"JDFE"}, {u"城", u"FDNT"}, {u"眵", u"HQQY"}, {u"宠", u"PDXB"}, {u"稠", u"TMFK"}, {u"黜", u"LFOM"}, {u"船", u"TEMK"}, {u"闯", u"UCD"}, {u"垂", u"TGAF"}, {u"淳", u"IYBG"}, {u"踔", u"KHHJ"}, {u"辞", u"TDUH"}, {u"从", u"WW"}, {u"蔟", u"AYTD"}, {u"撺", u"RPWH"}, {u"瘁", u"UYWF"}, {u"皴", u"CWTC"}, {u"挫", u"RWWF"},
    // D
    {u"打", u"RS"}, {u"带", u"GKPH"}, {u"郸", u"UJFB"}, {u"档", u"SIVG"}, {u"岛", u"QYNM"}, {u"瞪", u"HWGU"}, {u"柢", u"SQAY"}, {u"点", u"HKOU"}, {u"凋", u"UMFK"}, {u"迭", u"RWPI"}, {u"顶", u"SDMY"}, {u"动", u"FCLN"}, {u"豆", u"GKUF"}, {u"读", u"YFND"}, {u"断", u"ONRH"}, {u"怼", u"CFNU"}, {u"顿", u"GBNM"}, {u"垛", u"FMS"},
    // E
    {u"鹗", u"KKFG"}, {u"饵", u"QNBG"},
    // F
    {u"乏", u"TPI"}, {u"樊", u"SQQD"}, {u"房", u"YNYV"}, {u"霏", u"FDJD"}, {u"分", u"WVB"}, {u"峰", u"MTDH"}, {u"蚨", u"JFWY"},
    // G
    {u"尕", u"EIU"}, {u"盖", u"UGLF"}, {u"竿", u"TFJ"}, {u"肛", u"EAG"}, {u"羔", u"UGOU"}, {u"袼", u"PUTK"}, {u"哏", u"KVEY"}, {u"埂", u"FGJQ"}, {u"龚", u"DXAW"}, {u"狗", u"QTQK"}, {u"毂", u"FPLC"}, {u"挂", u"RFFG"}, {u"观", u"CMQN"}, {u"犷", u"QTYT"}, {u"瑰", u"GRQC"}, {u"绲", u"XJXX"}, {u"裹", u"YJSE"},
    // H
    {u"亥", u"YNTW"}, {u"蚶", u"JAFG"}, {u"沆", u"IYMN"}, {u"郝", u"FOBH"}, {u"翮", u"GKMN"}, {u"恒", u"NGJG"}, {u"鸿", u"IAQG"}, {u"厚", u"DJB"}, {u"壶", u"FPOG"}, {u"滑", u"IMEG"}, {u"坏", u"FGIY"}, {u"缓", u"XEFC"}, {u"蝗", u"JRGG"}, {u"恢", u"NDOY"}, {u"浑", u"IPLH"}, {u"获", u"AQTD"},
    // J
    {u"际", u"BFIY"}, {u"家", u"PE"}, {u"缣", u"XUVO"}, {u"江", u"IAG"}, {u"胶", u"EUQY"}, {u"街", u"TFFH"}, {u"缙", u"XGOJ"}, {u"晶", u"JJJ"}, {u"究", u"PWVB"}, {u"讵", u"YANG"}, {u"眷", u"UDHF"}, {u"觖", u"QENW"}, {u"君", u"VTKD"},
    // K
    {u"佧", u"WHHY"}, {u"慨", u"NVCQ"}, {u"砍", u"DQWY"}, {u"抗", u"RYMN"}, {u"尻", u"NVV"}, {u"稞", u"TJSY"}, {u"裉", u"PUVE"}, {u"倥", u"WPWA"}, {u"芤", u"ABNB"}, {u"酷", u"SGTK"}, {u"胯", u"EDFN"}, {u"蒯", u"AEEJ"}, {u"矿", u"DYT"}, {u"亏", u"FNV"}, {u"悃", u"NLSY"}, {u"栝", u"STDG"},
    // L
    {u"腊", u"EAJG"}, {u"徕", u"TGO"}, {u"篮", u"TJTL"}, {u"郎", u"YVCB"}, {u"佬", u"WFTX"}, {u"叻", u"KLN"}, {u"儡", u"WLLL"}, {u"愣", u"NLYN"}, {u"雳", u"FDLB"}, {u"连", u"LPK"}, {u"良", u"YVEI"}, {u"寥", u"PNWE"}, {u"猎", u"QTAJ"}, {u"磷", u"DOQH"}, {u"铃", u"QWYC"}, {u"馏", u"QNQL"}, {u"笼", u"TDXB"}, {u"漏", u"INFY"}, {u"炉", u"OYNT"}, {u"旅", u"YTEY"}, {u"卵", u"QYTY"}, {u"沦", u"IWXN"}, {u"锣", u"QLQY"},
    // M
    {u"蚂", u"JCG"}, {u"迈", u"DNPV"}, {u"曼", u"JLC"}, {u"忙", u"NYNN"}, {u"茅", u"ACBT"}, {u"梅", u"STXU"}, {u"焖", u"OUNY"}, {u"锰", u"QBLG"}, {u"迷", u"OPI"}, {u"免", u"QKQB"}, {u"秒", u"TITT"}, {u"蠛", u"JALT"}, {u"敏", u"TXGT"}, {u"名", u"QKF"}, {u"貊", u"EEDJ"}, {u"哞", u"KCRH"}, {u"母", u"XGUI"},
    // N
    {u"那", u"VFBH"}, {u"奈", u"DFIU"}, {u"囡", u"LVD"}, {u"曩", u"JYKE"}, {u"淖", u"IHJH"}, {u"尼", u"NXV"}, {u"撵", u"RFWL"}, {u"袅", u"QYNE"}, {u"镊", u"QBCC"}, {u"拧", u"RPSH"}, {u"狃", u"QTNF"}, {u"侬", u"WPEY"}, {u"胬", u"VCMW"}, {u"偌", u"WADK"},
    // O
    {u"呕", u"KAQY"},
    // P
    {u"怕", u"NRG"}, {u"湃", u"IRDF"}, {u"盼", u"HWVN"}, {u"胖", u"EUF"}, {u"袍", u"PUQN"}, {u"赔", u"MUK"}, {u"彭", u"FKUE"}, {u"鼙", u"FKUF"}, {u"谝", u"YYNA"}, {u"剽", u"SFIJ"}, {u"聘", u"BMGN"}, {u"平", u"GUH"}, {u"破", u"DHCY"}, {u"葡", u"AQGY"},
    // Q
    {u"妻", u"GVHV"}, {u"袷", u"PUWK"}, {u"千", u"TFK"}, {u"墙", u"FFUK"}, {u"桥", u"STDJ"}, {u"窃", u"PWAV"}, {u"琴", u"GGWN"}, {u"卿", u"QTVB"}, {u"穹", u"PWXB"}, {u"求", u"FIYI"}, {u"癯", u"UHHY"}, {u"泉", u"RIU"}, {u"鹊", u"AJQG"},
    // R
    {u"苒", u"AMFF"}, {u"让", u"YHG"}, {u"娆", u"VATQ"}, {u"韧", u"FNHY"}, {u"融", u"GKMJ"}, {u"蹂", u"KHCS"}, {u"如", u"VKG"}, {u"蕤", u"AETG"},
    // S
    {u"仨", u"WDG"}, {u"噻", u"KPFF"}, {u"馓", u"QNAT"}, {u"磉", u"DCCS"}, {u"埽", u"FVPH"}, {u"铯", u"QQCN"}, {u"纱", u"XITT"}, {u"疝", u"UMK"}, {u"晌", u"JTMK"}, {u"芍", u"AQYU"}, {u"舍", u"WFKF"}, {u"呻", u"KJHH"}, {u"升", u"TAK"}, {u"柿", u"SYMH"}, {u"寿", u"DTFU"}, {u"抒", u"RCBH"}, {u"帅", u"JMHH"}, {u"蒴", u"AUBE"}, {u"私", u"TCY"}, {u"送", u"UDPI"}, {u"叟", u"VHCU"}, {u"速", u"GKIP"}, {u"髓", u"MEDP"}, {u"狲", u"QTBI"}, {u"琐", u"GIMY"},
    // T
    {u"塔", u"FAWK"}, {u"泰", u"DWIU"}, {u"滩", u"ICWY"}, {u"棠", u"IPKS"}, {u"萄", u"AQRM"}, {u"慝", u"AADN"}, {u"滕", u"EUDI"}, {u"提", u"RJGH"}, {u"甜", u"TDAF"}, {u"眺", u"HIQN"}, {u"餮", u"GQWE"}, {u"廷", u"TFPD"}, {u"同", u"M"}, {u"骰", u"MEMC"}, {u"徒", u"TFHY"}, {u"疃", u"LUJF"}, {u"褪", u"PUVP"}, {u"氽", u"WIU"}, {u"陀", u"BPXN"},
    // W
    {u"娃", u"VFFG"}, {u"弯", u"YOXB"}, {u"网", u"MQQ"}, {u"位", u"WUG"}, {u"文", u"YYGY"}, {u"蕹", u"AYXY"}, {u"我", u"Q"}, {u"污", u"IFNN"},
    // X
    {u"硒", u"DSG"}, {u"辖", u"LPDK"}, {u"鲜", u"QGUD"}, {u"蟓", u"JQJE"}, {u"魈", u"RQCE"}, {u"鞋", u"AFFF"}, {u"新", u"USR"}, {u"惺", u"NJTG"}, {u"汹", u"IQBH"}, {u"嗅", u"KTHD"}, {u"煦", u"JQKO"}, {u"轩", u"LFH"}, {u"雪", u"FVF"}, {u"醺", u"SGTO"},
    // Y
    {u"呀", u"KAHT"}, {u"淹", u"IDJN"}, {u"怏", u"NMDY"}, {u"摇", u"RERM"}, {u"爷", u"WQBJ"}, {u"衣", u"YEU"}, {u"铟", u"QLDY"}, {u"婴", u"MMVF"}, {u"庸", u"YVEH"}, {u"尤", u"DNV"}, {u"于", u"GFK"}, {u"原", u"DRII"}, {u"钥", u"QEG"}, {u"酝", u"SGFC"},
    // Z
    {u"杂", u"VSU"}, {u"载", u"FALK"}, {u"趱", u"FHTM"}, {u"驵", u"CEGG"}, {u"枣", u"GMIU"}, {u"箦", u"TGMU"}, {u"缯", u"XULJ"}, {u"轧", u"LNN"}, {u"债", u"WGMY"}, {u"瞻", u"HQDY"}, {u"漳", u"IUJH"}, {u"赵", u"FHQI"}, {u"辙", u"LYCT"}, {u"桢", u"SHMY"}, {u"争", u"QVHJ"}, {u"肢", u"EFCY"}, {u"衷", u"YKHE"}, {u"诌", u"YQVG"}, {u"侏", u"WRIY"}, {u"赚", u"MUVO"}, {u"撞", u"RUJF"}, {u"追", u"WNNP"}, {u"倬", u"WHJH"}, {u"恣", u"UQWN"}, {u"怂", u"WWNU"}, {u"鲰", u"QGBC"}, {u"族", u"YTTD"}, {u"攥", u"RTHI"}, {u"蕞", u"AJBC"}, {u"鳟", u"QGUF"}, {u"柞", u"STHF"},
};

// Position 6: the 6th character of each page that has 6 or more.
// 长 is TAY here (page "chang") and TA at position 10 (page "zhang").
constexpr HoverCodeEntry kPosition6[] = {
    // A
    {u"腌", u"EDJN"}, {u"皑", u"RMNN"}, {u"暗", u"JUJG"}, {u"傲", u"WGQT"},
    // B
    {u"笆", u"TCB"}, {u"败", u"MTY"}, {u"颁", u"WVDM"}, {u"绑", u"XDTB"}, {u"保", u"WKSY"}, {u"辈", u"DJDL"}, {u"坌", u"WVFF"}, {u"迸", u"UAPK"}, {u"薜", u"ANKU"}, {u"边", u"LP"}, {u"骠", u"CSFI"}, {u"摈", u"RPRW"}, {u"饼", u"QNUA"}, {u"鹁", u"FPBG"}, {u"不", u"GII"},
    // C
    {u"睬", u"HESY"}, {u"灿", u"OMH"}, {u"伧", u"WWBN"}, {u"嘈", u"KGMJ"}, {u"恻", u"NMJH"}, {u"搽", u"RAWS"}, {u"瘥", u"UUDA"}, {u"缠", u"XYJF"}, {u"长", u"TAY"}, {u"潮", u"IFJE"}, {u"澈", u"IYCT"}, {u"忱", u"NPQN"}, {u"橙", u"SWGU"}, {u"鸱", u"QAYG"}, {u"茺", u"AYCQ"}, {u"愁", u"TONU"}, {u"初", u"PUV"}, {u"喘", u"KMDJ"}, {u"创", u"WBJH"}, {u"陲", u"BTGF"}, {u"纯", u"XGBN"}, {u"龊", u"HWBH"}, {u"慈", u"UXXN"}, {u"丛", u"WWG"}, {u"徂", u"TEGG"}, {u"爨", u"WFMO"}, {u"粹", u"OYWF"}, {u"错", u"QAJG"},
    // D
    {u"大", u"DDDD"}, {u"殆", u"GQCK"}, {u"掸", u"RUJF"}, {u"谠", u"YIPQ"}, {u"祷", u"PYDF"}, {u"凳", u"WGKM"}, {u"棣", u"SVIY"}, {u"典", u"MAWU"}, {u"刁", u"NGD"}, {u"谍", u"YANS"}, {u"鼎", u"HNDN"}, {u"栋", u"SAIY"}, {u"逗", u"GKUP"}, {u"堵", u"FFTJ"}, {u"缎", u"XWDC"}, {u"憝", u"YBTN"}, {u"囤", u"LGBN"}, {u"躲", u"TMDS"},
    // E
    {u"颚", u"KKFM"}, {u"洱", u"IBG"},
    // F
    {u"阀", u"UWAE"}, {u"矾", u"DMYY"}, {u"防", u"BYN"}, {u"鲱", u"QGDD"}, {u"纷", u"XWVN"}, {u"锋", u"QTDH"}, {u"蜉", u"JEBG"},
    // G
    {u"尜", u"IDIU"}, {u"溉", u"IVCQ"}, {u"肝", u"EFH"}, {u"纲", u"XMQY"}, {u"糕", u"OUGO"}, {u"虼", u"JTNN"}, {u"艮", u"VEI"}, {u"耿", u"BOY"}, {u"供", u"WAWY"}, {u"垢", u"FRGK"}, {u"瞽", u"FKUH"}, {u"褂", u"PUFH"}, {u"管", u"TPNN"}, {u"桄", u"SIQN"}, {u"规", u"FWMQ"}, {u"磙", u"DUCE"}, {u"过", u"FP"},
    // H
    {u"害", u"PDHK"}, {u"鼾", u"THLF"}, {u"绗", u"XTFH"}, {u"好", u"VBG"}, {u"呵", u"KSKG"}, {u"蘅", u"ATQH"}, {u"洪", u"IAWY"}, {u"候", u"WHND"}, {u"葫", u"ADEF"}, {u"画", u"GLBJ"}, {u"踝", u"KHJS"}, {u"换", u"RQMD"}, {u"簧", u"TAMW"}, {u"蛔", u"JLK"}, {u"混", u"IJXX"}, {u"或", u"AKGD"},
    // J
    {u"妓", u"VFCY"}, {u"加", u"LKG"}, {u"枧", u"SMQN"}, {u"疆", u"XFGG"}, {u"交", u"UQU"}, {u"阶", u"BWJH"}, {u"瑾", u"GAKG"}, {u"鲸", u"QGYI"}, {u"纠", u"XNHH"}, {u"苣", u"AANF"}, {u"卷", u"UDBB"}, {u"角", u"QEJ"}, {u"峻", u"MCWT"},
    // K
    {u"咔", u"KHHY"}, {u"剀", u"MNJH"}, {u"看", u"RHF"}, {u"亢", u"YMB"}, {u"栲", u"SFTN"}, {u"疴", u"USKD"}, {u"崆", u"MPWA"}, {u"蔻", u"APFL"}, {u"库", u"YLK"}, {u"侉", u"WDFN"}, {u"郐", u"WFCB"}, {u"眶", u"HAGG"}, {u"盔", u"DOLF"}, {u"阃", u"ULSI"}, {u"蛞", u"JTDG"},
    // L
    {u"辣", u"UGKI"}, {u"涞", u"IGOY"}, {u"阑", u"UGLI"}, {u"朗", u"YVCE"}, {u"姥", u"VFTX"}, {u"泐", u"IBLN"}, {u"垒", u"CCCF"}, {u"鲡", u"QGGY"}, {u"镰", u"QYUO"}, {u"两", u"GMWW"}, {u"辽", u"BPK"}, {u"冽", u"UGQJ"}, {u"霖", u"FSSU"}, {u"伶", u"WWYC"}, {u"留", u"QYVL"}, {u"窿", u"PWBG"}, {u"陋", u"BGMN"}, {u"掳", u"RHAL"}, {u"履", u"NTTT"}, {u"乱", u"TDNN"}, {u"纶", u"XWXN"}, {u"箩", u"TLQU"},
    // M
    {u"马", u"CN"}, {u"脉", u"EYNI"}, {u"蔓", u"AJLC"}, {u"莽", u"ADAJ"}, {u"锚", u"QALG"}, {u"酶", u"SGTU"}, {u"懑", u"IAGN"}, {u"猛", u"QTBL"}, {u"谜", u"YOPY"}, {u"勉", u"QKQL"}, {u"渺", u"IHIT"}, {u"篾", u"TLDT"}, {u"闽", u"UJI"}, {u"命", u"WGKB"}, {u"貘", u"EEAD"}, {u"眸", u"HCRH"}, {u"墓", u"AJDF"},
    // N
    {u"娜", u"VVFB"}, {u"鼐", u"EHNN"}, {u"楠", u"SFMF"}, {u"孬", u"GIVB"}, {u"拟", u"RNYW"}, {u"捻", u"RWYN"}, {u"茑", u"AQYG"}, {u"镍", u"QTHS"}, {u"泞", u"IPSH"}, {u"忸", u"NNFG"}, {u"哝", u"KPEY"}, {u"孥", u"VCBF"}, {u"傩", u"WCWY"},
    // O
    {u"偶", u"WJMY"},
    // P
    {u"琶", u"GGCB"}, {u"派", u"IREY"}, {u"畔", u"LUFH"}, {u"滂", u"IUPY"}, {u"跑", u"KHQN"}, {u"陪", u"BUKG"}, {u"蓬", u"ATDP"}, {u"芘", u"AXXB"}, {u"骈", u"CUAH"}, {u"嘌", u"KSFI"}, {u"拚", u"RCAH"}, {u"凭", u"WTFM"}, {u"魄", u"RRQC"}, {u"菩", u"AUKF"},
    // Q
    {u"七", u"AG"}, {u"髂", u"MEPK"}, {u"迁", u"TFPK"}, {u"蔷", u"AFUK"}, {u"瞧", u"HWYO"}, {u"郄", u"QDCB"}, {u"勤", u"AKGL"}, {u"清", u"IGEG"}, {u"蛩", u"AMYJ"}, {u"囚", u"LWI"}, {u"蛐", u"JMAG"}, {u"全", u"WGF"}, {u"榷", u"SPWY"},
    // R
    {u"蚺", u"JMFG"}, {u"禳", u"PYYE"}, {u"桡", u"SATQ"}, {u"任", u"WTFG"}, {u"熔", u"OPWK"}, {u"鞣", u"AFCS"}, {u"辱", u"DFEF"}, {u"枘", u"SMWY"},
    // S
    {u"脎", u"EQSY"}, {u"毵", u"CDEN"}, {u"颡", u"CCCM"}, {u"缫", u"XVJS"}, {u"穑", u"TFUK"}, {u"莎", u"AIIT"}, {u"蟮", u"JUDK"}, {u"上", u"H"}, {u"勺", u"QYI"}, {u"赦", u"FOTY"}, {u"伸", u"WJHH"}, {u"绳", u"XKJN"}, {u"事", u"GKVH"}, {u"授", u"REPC"}, {u"输", u"LWGJ"}, {u"蟀", u"JYXF"}, {u"搠", u"RUBE"}, {u"司", u"NGKD"}, {u"宋", u"PSU"}, {u"薮", u"AOVT"}, {u"粟", u"SOU"}, {u"碎", u"DYWF"}, {u"飧", u"QWYE"}, {u"索", u"FPXI"},
    // T
    {u"獭", u"QTGM"}, {u"酞", u"SGDY"}, {u"坛", u"FFCY"}, {u"膛", u"EIPF"}, {u"桃", u"SIQN"}, {u"题", u"JGHM"}, {u"舔", u"TDGN"}, {u"跳", u"KHIQ"}, {u"停", u"WYPS"}, {u"铜", u"QMGK"}, {u"途", u"WTP"}, {u"退", u"VEPI"}, {u"饨", u"QNGN"}, {u"驮", u"CDY"},
    // W
    {u"瓦", u"GNYN"}, {u"湾", u"IYOX"}, {u"往", u"TYGG"}, {u"渭", u"ILEG"}, {u"闻", u"UBD"}, {u"斡", u"FJWF"}, {u"诬", u"YAWW"},
    // X
    {u"矽", u"DQY"}, {u"暇", u"JNHC"}, {u"纤", u"XTFH"}, {u"鲞", u"UDQG"}, {u"哮", u"KFTB"}, {u"协", u"FLW"}, {u"辛", u"UYGH"}, {u"刑", u"GAJH"}, {u"雄", u"DCWY"}, {u"锈", u"QTEN"}, {u"胥", u"NHEF"}, {u"宣", u"PGJG"}, {u"血", u"TLD"}, {u"鲟", u"QGVF"},
    // Y
    {u"丫", u"UHK"}, {u"盐", u"FHLF"}, {u"泱", u"IMDY"}, {u"尧", u"ATGQ"}, {u"野", u"JFCB"}, {u"医", u"ATDI"}, {u"狺", u"QTYG"}, {u"缨", u"XMMV"}, {u"雍", u"YXTY"}, {u"由", u"MHNG"}, {u"与", u"GN"}, {u"袁", u"FKE"}, {u"乐", u"QII"}, {u"运", u"FCP"},
    // Z
    {u"拶", u"RVQY"}, {u"再", u"GMFD"}, {u"暂", u"LRJ"}, {u"臧", u"DNDT"}, {u"早", u"JHNH"}, {u"择", u"RCFH"}, {u"甑", u"ULJN"}, {u"铡", u"QMJH"}, {u"寨", u"PFJS"}, {u"詹", u"QDWY"}, {u"嫜", u"VUJH"}, {u"照", u"JVKO"}, {u"者", u"FTJF"}, {u"祯", u"PYHM"}, {u"征", u"TGHG"}, {u"支", u"FCU"}, {u"终", u"XTUY"}, {u"粥", u"XOX"}, {u"邾", u"RIBH"}, {u"篆", u"TXE"}, {u"壮", u"UFG"}, {u"赘", u"GQTM"}, {u"琢", u"GEYY"}, {u"眦", u"HHXN"}, {u"棕", u"SPFI"}, {u"鄹", u"BCTB"}, {u"镞", u"QYTD"}, {u"咀", u"KEGG"}, {u"祚", u"PYTF"},
};

// Position 7: the 7th character of each page that has 7 or more.
// 晰 comes from page "xi", which shows it again at position 66.
constexpr HoverCodeEntry kPosition7[] = {
    // A
    {u"嗄", u"KDHT"}, {u"癌", u"UKKM"}, {u"岸", u"MDFJ"}, {u"奥", u"TMOD"},
    // B
    {u"八", u"WTY"}, {u"拜", u"RDFH"}, {u"板", u"SRCY"}, {u"棒", u"SDWH"}, {u"堡", u"WKSF"}, {u"背", u"UXEF"}, {u"贲", u"FAMU"}, {u"嘣", u"KMEE"}, {u"吡", u"KXXN"}, {u"编", u"XYNA"}, {u"飑", u"MQQN"}, {u"傧", u"WPRW"}, {u"炳", u"OGMW"}, {u"簸", u"TADC"}, {u"布", u"DMHJ"},
    // C
    {u"踩", u"KHES"}, {u"骖", u"CCDE"}, {u"漕", u"IGMJ"}, {u"察", u"PWFI"}, {u"虿", u"DNJU"}, {u"铲", u"QUTT"}, {u"偿", u"WIPC"}, {u"巢", u"VJSU"}, {u"坼", u"FRYY"}, {u"沉", u"IPMN"}, {u"成", u"DN"}, {u"瘛", u"UDHN"}, {u"忡", u"NKHH"}, {u"筹", u"TDTF"}, {u"出", u"BMK"}, {u"串", u"KKH"}, {u"怆", u"NWBN"}, {u"棰", u"STGF"}, {u"蠢", u"DWJJ"}, {u"瓷", u"UQWN"}, {u"苁", u"AWWU"}, {u"猝", u"QTYF"}, {u"镩", u"QPWH"}, {u"淬", u"IYWF"}, {u"厝", u"DAJD"},
    // D
    {u"耷", u"DBF"}, {u"代", u"WAY"}, {u"胆", u"EJGG"}, {u"凼", u"IBK"}, {u"导", u"NFU"}, {u"邓", u"CBH"}, {u"觌", u"FNUQ"}, {u"靛", u"GEPH"}, {u"掉", u"RHJH"}, {u"叠", u"CCCG"}, {u"锭", u"QPGH"}, {u"侗", u"WMGK"}, {u"痘", u"UGKU"}, {u"睹", u"HFTJ"}, {u"椴", u"SWDC"}, {u"碓", u"DWYG"}, {u"钝", u"QGBN"}, {u"朵", u"MSU"},
    // E
    {u"鳄", u"QGKN"}, {u"二", u"FG"},
    // F
    {u"法", u"IFCY"}, {u"钒", u"QMYY"}, {u"妨", u"VYN"}, {u"菲", u"ADJD"}, {u"坟", u"FYY"}, {u"风", u"MQI"}, {u"蝠", u"JGKL"},
    // G
    {u"旮", u"VJF"}, {u"丐", u"GHNV"}, {u"赶", u"FHFK"}, {u"岗", u"MMQU"}, {u"搞", u"RYMK"}, {u"舸", u"TESK"}, {u"梗", u"SGJQ"}, {u"躬", u"TMDX"}, {u"构", u"SQCY"}, {u"罟", u"LDF"}, {u"卦", u"FFHY"}, {u"馆", u"QNPN"}, {u"胱", u"EIQN"}, {u"圭", u"FFF"}, {u"鲧", u"QGTI"}, {u"馘", u"UTHG"},
    // H
    {u"骇", u"CYNW"}, {u"憨", u"NBTN"}, {u"颃", u"YMDM"}, {u"耗", u"DITN"}, {u"喝", u"KJQN"}, {u"珩", u"GTFH"}, {u"宏", u"PDCU"}, {u"后", u"RGK"}, {u"胡", u"DEG"}, {u"划", u"AJH"}, {u"患", u"KKHN"}, {u"皇", u"RGF"}, {u"回", u"LKD"}, {u"诨", u"YPLH"}, {u"惑", u"AKGN"},
    // J
    {u"继", u"XONN"}, {u"荚", u"AGUW"}, {u"楗", u"SVFP"}, {u"蒋", u"AUQF"}, {u"郊", u"UQBH"}, {u"截", u"FAWY"}, {u"槿", u"SAKG"}, {u"京", u"YIU"}, {u"玖", u"GQYY"}, {u"苴", u"AEGF"}, {u"绢", u"XKEG"}, {u"撅", u"RDUW"}, {u"俊", u"WCWT"},
    // K
    {u"胩", u"EHHY"}, {u"垲", u"FMNN"}, {u"侃", u"WKQN"}, {u"炕", u"OYMN"}, {u"犒", u"TRYK"}, {u"窠", u"PWJS"}, {u"箜", u"TPWA"}, {u"叩", u"KBH"}, {u"裤", u"PUYL"}, {u"哙", u"KWFC"}, {u"旷", u"JYT"}, {u"岿", u"MJVF"}, {u"琨", u"GJXX"},
    // L
    {u"啦", u"KRUG"}, {u"濑", u"IGKM"}, {u"兰", u"UFF"}, {u"浪", u"IYVE"}, {u"酪", u"SGTK"}, {u"鳓", u"QGAL"}, {u"擂", u"RFLG"}, {u"鳢", u"QGMU"}, {u"廉", u"YUVO"}, {u"辆", u"LGMW"}, {u"疗", u"UBK"}, {u"埒", u"FEFY"}, {u"临", u"JTYJ"}, {u"羚", u"UDWC"}, {u"刘", u"YJH"}, {u"隆", u"BTGG"}, {u"偻", u"WOVG"}, {u"卤", u"HLQI"}, {u"屡", u"NOVD"}, {u"脔", u"YOMW"}, {u"论", u"YWXN"}, {u"骡", u"CLXI"},
    // M
    {u"骂", u"KKCF"}, {u"劢", u"DNLN"}, {u"慢", u"NJLC"}, {u"邙", u"YNBH"}, {u"毛", u"TFNV"}, {u"霉", u"FTXU"}, {u"钔", u"QUN"}, {u"梦", u"SSQU"}, {u"弥", u"XQIY"}, {u"娩", u"VQKQ"}, {u"庙", u"YMD"}, {u"玟", u"GYY"}, {u"冥", u"PJUU"}, {u"麽", u"YSSC"}, {u"蛑", u"JCRH"}, {u"暮", u"AJDJ"},
    // N
    {u"纳", u"XMWY"}, {u"艿", u"AEB"}, {u"腩", u"EFMF"}, {u"垴", u"FYBH"}, {u"你", u"WQIY"}, {u"念", u"WYNN"}, {u"涅", u"IJFG"}, {u"佞", u"WFVG"}, {u"妞", u"VNFG"}, {u"驽", u"VCCF"}, {u"搦", u"RXUU"},
    // O
    {u"沤", u"IAQY"},
    // P
    {u"葩", u"ARCB"}, {u"俳", u"WDJD"}, {u"判", u"UDJH"}, {u"逄", u"TAHP"}, {u"泡", u"IQNN"}, {u"配", u"SGNN"}, {u"棚", u"SEEG"}, {u"擗", u"RNKU"}, {u"犏", u"TRYA"}, {u"嫖", u"VSFI"}, {u"姘", u"VUAH"}, {u"瓶", u"UAGN"}, {u"迫", u"RPD"}, {u"蒲", u"AIGY"},
    // Q
    {u"凄", u"UGVV"}, {u"签", u"TWGI"}, {u"强", u"XKJY"}, {u"乔", u"TDJJ"}, {u"惬", u"NAGW"}, {u"芹", u"ARJ"}, {u"擎", u"AQKR"}, {u"筇", u"TABJ"}, {u"酋", u"USGF"}, {u"蠼", u"JHHC"}, {u"痊", u"UWGD"}, {u"确", u"DQEH"},
    // R
    {u"髯", u"DEMF"}, {u"穰", u"TYKE"}, {u"认", u"YWY"}, {u"溶", u"IPWK"}, {u"乳", u"EBNN"}, {u"睿", u"HPGH"},
    // S
    {u"飒", u"UMQY"}, {u"霰", u"FAET"}, {u"缲", u"XKKS"}, {u"傻", u"WTLT"}, {u"舢", u"TEMH"}, {u"尚", u"IMKF"}, {u"韶", u"UJVK"}, {u"摄", u"RBCC"}, {u"身", u"TMDT"}, {u"省", u"ITHF"}, {u"拭", u"RAAG"}, {u"售", u"WYKF"}, {u"叔", u"HICY"}, {u"妁", u"VQYY"}, {u"丝", u"XXG"}, {u"讼", u"YWCY"}, {u"嗖", u"KVHC"}, {u"僳", u"WSOY"}, {u"岁", u"MQU"}, {u"榫", u"SWYF"}, {u"锁", u"QIMY"},
    // T
    {u"挞", u"RDPY"}, {u"太", u"DYI"}, {u"檀", u"SYLG"}, {u"唐", u"YVHK"}, {u"逃", u"IQPV"}, {u"蹄", u"KHUH"}, {u"恬", u"NTDG"}, {u"佻", u"WIQN"}, {u"亭", u"YPSJ"}, {u"彤", u"MYET"}, {u"涂", u"IWTY"}, {u"煺", u"OVEP"}, {u"暾", u"JYBT"}, {u"驼", u"CPXN"},
    // W
    {u"袜", u"PUGS"}, {u"玩", u"GFQN"}, {u"旺", u"JGG"}, {u"谓", u"YLEG"}, {u"纹", u"XYY"}, {u"卧", u"AHNH"}, {u"屋", u"NGCF"},
    // X
    {u"晰", u"JSRH"}, {u"峡", u"MGUW"}, {u"咸", u"DGKT"}, {u"飨", u"XTWE"}, {u"嚣", u"KKDK"}, {u"写", u"PGNG"}, {u"心", u"NY"}, {u"形", u"GAET"}, {u"熊", u"CEXO"}, {u"秀", u"TEB"}, {u"糈", u"ONHE"}, {u"悬", u"EGCN"}, {u"谑", u"YHAG"}, {u"勋", u"KMLN"},
    // Y
    {u"芽", u"AAHT"}, {u"严", u"GODR"}, {u"杨", u"SNRT"}, {u"遥", u"ERMP"}, {u"冶", u"UCKG"}, {u"揖", u"RKBG"}, {u"茵", u"ALDU"}, {u"鹰", u"YWWG"}, {u"踊", u"KHCE"}, {u"邮", u"MBH"}, {u"屿", u"MGNG"}, {u"垣", u"FGJG"}, {u"越", u"FHAT"}, {u"允", u"CQB"},
    // Z
    {u"在", u"D"}, {u"昝", u"THJF"}, {u"澡", u"IKKS"}, {u"则", u"MJH"}, {u"罾", u"LULJ"}, {u"闸", u"ULK"}, {u"砦", u"HXDF"}, {u"盏", u"GLF"}, {u"璋", u"GUJH"}, {u"罩", u"LHJJ"}, {u"锗", u"QFTJ"}, {u"针", u"QFH"}, {u"怔", u"NGHG"}, {u"织", u"XKWY"}, {u"种", u"TKHH"}, {u"轴", u"LMG"}, {u"苎", u"APGF"}, {u"啭", u"KLFY"}, {u"状", u"UDY"}, {u"坠", u"BWFF"}, {u"茁", u"ABMJ"}, {u"锱", u"QVLG"}, {u"鬃", u"DEPI"}, {u"走", u"FHU"}, {u"祖", u"PYEG"}, {u"做", u"WDTY"},
};

// Position 8: the 8th character of each page that has 8 or more.
// 还 is GIPI here (page "hai") and GIP at position 4 (page "huan").
constexpr HoverCodeEntry kPosition8[] = {
    // A
    {u"蔼", u"AYJN"}, {u"胺", u"EPVG"}, {u"懊", u"NTMD"},
    // B
    {u"疤", u"UCV"}, {u"稗", u"TRTF"}, {u"版", u"THGC"}, {u"磅", u"DUPY"}, {u"饱", u"QNQN"}, {u"贝", u"MHNY"}, {u"锛", u"QDFA"}, {u"甏", u"FKUN"}, {u"哔", u"KXXF"}, {u"贬", u"MTPY"}, {u"飚", u"MQOO"}, {u"豳", u"EEMK"}, {u"病", u"UGMW"}, {u"跛", u"KHHC"}, {u"步", u"HIR"},
    // C
    {u"采", u"ESU"}, {u"璨", u"GHQO"}, {u"螬", u"JGMJ"}, {u"岔", u"WVMJ"}, {u"产", u"UTE"}, {u"肠", u"ENRT"}, {u"吵", u"KITT"}, {u"砗", u"DLH"}, {u"陈", u"BAIY"}, {u"呈", u"KGF"}, {u"褫", u"PURM"}, {u"憧", u"NUJF"}, {u"仇", u"WVN"}, {u"橱", u"SDGF"}, {u"舛", u"QAHH"}, {u"槌", u"SWNP"}, {u"莼", u"AXGN"}, {u"词", u"YNGK"}, {u"淙", u"IPFI"}, {u"殂", u"GQEG"}, {u"翠", u"NYWF"}, {u"嵯", u"MUDA"},
    // D
    {u"哒", u"KDPY"}, {u"贷", u"WAMU"}, {u"旦", u"JGF"}, {u"菪", u"APDF"}, {u"到", u"GCFJ"}, {u"噔", u"KWGU"}, {u"砥", u"DQAY"}, {u"垫", u"RVYF"}, {u"吊", u"KMHJ"}, {u"垤", u"FGCF"}, {u"定", u"PGHU"}, {u"恫", u"NMGK"}, {u"都", u"FTJB"}, {u"赌", u"MFTJ"}, {u"煅", u"OWDC"}, {u"镦", u"QYBT"}, {u"盾", u"RFHD"}, {u"跺", u"KHMS"},
    // E
    {u"蛾", u"JTRT"}, {u"贰", u"AFMI"},
    // F
    {u"珐", u"GFCY"}, {u"繁", u"TXGI"}, {u"仿", u"WYN"}, {u"非", u"DJDD"}, {u"焚", u"SSOU"}, {u"疯", u"UMQI"}, {u"蝮", u"JTJT"},
    // G
    {u"钆", u"QNN"}, {u"陔", u"BYNW"}, {u"感", u"DGKN"}, {u"港", u"IAWN"}, {u"镐", u"QYMK"}, {u"骼", u"METK"}, {u"哽", u"KGJQ"}, {u"公", u"WCU"}, {u"购", u"MQCY"}, {u"钴", u"QDG"}, {u"呱", u"KRCY"}, {u"罐", u"RMAY"}, {u"硅", u"DFFG"}, {u"埚", u"FKMW"},
    // H
    {u"还", u"GIPI"}, {u"邯", u"AFBH"}, {u"号", u"KGNB"}, {u"荷", u"AWSK"}, {u"桁", u"STFH"}, {u"弘", u"XCY"}, {u"堠", u"FWND"}, {u"蝴", u"JDE"}, {u"化", u"WXN"}, {u"唤", u"KQMD"}, {u"凰", u"MRGD"}, {u"毁", u"VAMC"}, {u"馄", u"QNJX"}, {u"霍", u"FWYF"},
    // J
    {u"纪", u"XNN"}, {u"颊", u"GUWM"}, {u"戋", u"GGGT"}, {u"桨", u"UQSU"}, {u"浇", u"IATQ"}, {u"劫", u"FCLN"}, {u"赆", u"MNYU"}, {u"惊", u"NYIY"}, {u"韭", u"DJDG"}, {u"莒", u"AKKF"}, {u"鄄", u"SFBH"}, {u"攫", u"RHHC"}, {u"竣", u"UCWT"},
    // K
    {u"蒈", u"AXXR"}, {u"莰", u"AFQW"}, {u"伉", u"WYMN"}, {u"铐", u"QFTN"}, {u"颏", u"YNTM"}, {u"眍", u"HAQY"}, {u"刳", u"DFNJ"}, {u"狯", u"QTWC"}, {u"况", u"UKQN"}, {u"窥", u"PWFQ"}, {u"锟", u"QJXX"},
    // L
    {u"剌", u"GKIJ"}, {u"赉", u"GOMU"}, {u"澜", u"IUGI"}, {u"蒗", u"AIYE"}, {u"烙", u"OTKG"}, {u"肋", u"ELN"}, {u"黧", u"TQTO"}, {u"怜", u"NWYC"}, {u"量", u"JGJF"}, {u"潦", u"IDUI"}, {u"捩", u"RYND"}, {u"邻", u"WYCB"}, {u"凌", u"UFWT"}, {u"瘤", u"UQYL"}, {u"垄", u"DXFF"}, {u"蒌", u"AOVF"}, {u"虏", u"HALV"}, {u"缕", u"XOVG"}, {u"娈", u"YOVF"}, {u"囵", u"LWXV"}, {u"裸", u"PUJS"},
    // M
    {u"嘛", u"KYSS"}, {u"荬", u"ANUD"}, {u"漫", u"IJLC"}, {u"漭", u"IADA"}, {u"矛", u"CBTR"}, {u"煤", u"OAFS"}, {u"孟", u"BLF"}, {u"米", u"OYTY"}, {u"缅", u"XDMD"}, {u"妙", u"VITT"}, {u"珉", u"GNAN"}, {u"茗", u"AQKF"}, {u"没", u"IMCY"}, {u"鍪", u"CBTQ"}, {u"幕", u"AJDH"},
    // N
    {u"捺", u"RDFI"}, {u"萘", u"ADFI"}, {u"蝻", u"JFMF"}, {u"呶", u"KVCY"}, {u"匿", u"AADK"}, {u"廿", u"AGHG"}, {u"陧", u"BJFG"}, {u"咛", u"KPSH"}, {u"喏", u"KADK"},
    // O
    {u"讴", u"YAQY"},
    // P
    {u"杷", u"SCN"}, {u"蒎", u"AIRE"}, {u"叛", u"UDRC"}, {u"螃", u"JUPY"}, {u"匏", u"DFNN"}, {u"佩", u"WMGH"}, {u"篷", u"TTDP"}, {u"噼", u"KNKU"}, {u"胼", u"EUAH"}, {u"缥", u"XSFI"}, {u"嫔", u"VPRW"}, {u"评", u"YGUH"}, {u"粕", u"ORG"}, {u"埔", u"FGEY"},
    // Q
    {u"漆", u"ISWI"}, {u"仟", u"WTFH"}, {u"抢", u"RWBN"}, {u"侨", u"WTDJ"}, {u"妾", u"UVF"}, {u"擒", u"RWYC"}, {u"晴", u"JGEG"}, {u"跫", u"AMYH"}, {u"泅", u"ILWY"}, {u"麴", u"FWWO"}, {u"拳", u"UDRJ"}, {u"雀", u"IWYF"},
    // R
    {u"刃", u"VYI"}, {u"容", u"PWWK"}, {u"汝", u"IVG"}, {u"蚋", u"JMWY"},
    // S
    {u"挲", u"IITR"}, {u"瘙", u"UCYJ"}, {u"啥", u"KWFK"}, {u"跚", u"KHMG"}, {u"裳", u"IPKE"}, {u"少", u"ITR"}, {u"射", u"TMDF"}, {u"深", u"IPWS"}, {u"盛", u"DNNL"}, {u"誓", u"RRYF"}, {u"受", u"EPCU"}, {u"舒", u"WFKB"}, {u"槊", u"UBTS"}, {u"死", u"GQXB"}, {u"诵", u"YCEH"}, {u"嗾", u"KYTD"}, {u"塑", u"UBTF"}, {u"穗", u"TGJN"}, {u"隼", u"WYFJ"}, {u"所", u"RNRH"},
    // T
    {u"蹋", u"KHJN"}, {u"态", u"DYNU"}, {u"痰", u"UOOI"}, {u"糖", u"OYVK"}, {u"淘", u"IQRM"}, {u"啼", u"KUPH"}, {u"腆", u"EMAW"}, {u"苕", u"AVKF"}, {u"庭", u"YTFP"}, {u"童", u"UJFF"}, {u"屠", u"NFTJ"}, {u"豚", u"EEY"}, {u"椭", u"SBDE"},
    // W
    {u"佤", u"WGNN"}, {u"顽", u"FQDM"}, {u"望", u"YNEG"}, {u"尉", u"NFIF"}, {u"吻", u"KQRT"}, {u"握", u"RNGF"}, {u"无", u"FQV"},
    // X
    {u"嘻", u"KFKK"}, {u"侠", u"WGUW"}, {u"贤", u"JCMU"}, {u"降", u"BTAH"}, {u"销", u"QIEG"}, {u"谐", u"YXXR"}, {u"忻", u"NRH"}, {u"型", u"GAJF"}, {u"芎", u"AXB"}, {u"袖", u"PUMG"}, {u"醑", u"SGNE"}, {u"旋", u"YTNH"}, {u"泶", u"IPIU"}, {u"熏", u"TGLO"},
    // Y
    {u"牙", u"AHT"}, {u"研", u"DGAH"}, {u"扬", u"RNRT"}, {u"窑", u"PWRM"}, {u"也", u"BN"}, {u"伊", u"WVTT"}, {u"瘾", u"UBQN"}, {u"莹", u"APGY"}, {u"蛹", u"JCEH"}, {u"铀", u"QMG"}, {u"毓", u"TXGQ"}, {u"援", u"REFC"}, {u"跃", u"KHTD"}, {u"陨", u"BKMY"},
    // Z
    {u"崽", u"MLNU"}, {u"簪", u"TAQJ"}, {u"躁", u"KHKS"}, {u"泽", u"ICFH"}, {u"锃", u"QKGG"}, {u"眨", u"HTPY"}, {u"瘵", u"UWFI"}, {u"斩", u"LRH"}, {u"樟", u"SUJH"}, {u"兆", u"IQV"}, {u"蔗", u"AYAO"}, {u"珍", u"GWET"}, {u"整", u"GKIH"}, {u"职", u"BKWY"}, {u"肿", u"EKHH"}, {u"肘", u"EFY"}, {u"茱", u"ARIU"}, {u"馔", u"QNNW"}, {u"僮", u"WUJF"}, {u"缀", u"XCCC"}, {u"酌", u"SGQY"}, {u"秭", u"TTNT"}, {u"腙", u"EPFI"}, {u"奏", u"DWGD"}, {u"诅", u"YEGG"}, {u"阼", u"BTHF"},
};

// Position 9: the 9th character of each page that has 9 or more.
constexpr HoverCodeEntry kPosition9[] = {
    // A
    {u"矮", u"TDTV"}, {u"案", u"PVSU"}, {u"澳", u"ITMD"},
    // B
    {u"巴", u"CNHN"}, {u"捭", u"RRTF"}, {u"扮", u"RWVN"}, {u"蚌", u"JDHH"}, {u"宝", u"PGY"}, {u"钡", u"QMY"}, {u"狴", u"QTXF"}, {u"扁", u"YNMA"}, {u"飙", u"DDDQ"}, {u"缤", u"XPRW"}, {u"并", u"UAJ"}, {u"踣", u"KHUK"}, {u"簿", u"TIGF"},
    // C
    {u"彩", u"ESE"}, {u"惨", u"NCDE"}, {u"艚", u"TEGJ"}, {u"差", u"UDAF"}, {u"阐", u"UUJF"}, {u"厂", u"DGT"}, {u"炒", u"OITT"}, {u"趁", u"FHWE"}, {u"乘", u"TUXV"}, {u"蚩", u"BHGJ"}, {u"铳", u"QYCQ"}, {u"绸", u"XMFK"}, {u"厨", u"DGKF"}, {u"遄", u"MDMP"}, {u"鹑", u"YBQG"}, {u"此", u"HXN"}, {u"骢", u"CTLN"}, {u"蹙", u"DHIH"}, {u"萃", u"AYWF"}, {u"脞", u"EWWF"},
    // D
    {u"嗒", u"KAWK"}, {u"袋", u"WAYE"}, {u"氮", u"RNOO"}, {u"宕", u"PDF"}, {u"稻", u"TEVG"}, {u"嶝", u"MWGU"}, {u"碲", u"DUPH"}, {u"电", u"JN"}, {u"钓", u"QQYY"}, {u"堞", u"FANS"}, {u"订", u"YSH"}, {u"冻", u"UAIY"}, {u"蔸", u"AQRQ"}, {u"杜", u"SFG"}, {u"簖", u"TONR"}, {u"遁", u"RFHP"}, {u"舵", u"TEPX"},
    // E
    {u"峨", u"MTRT"}, {u"迩", u"QIPI"},
    // F
    {u"垡", u"WAFF"}, {u"凡", u"MYI"}, {u"访", u"YYN"}, {u"啡", u"KDJD"}, {u"汾", u"IWVN"}, {u"烽", u"OTDH"}, {u"麸", u"GQFW"},
    // G
    {u"垓", u"FYNW"}, {u"秆", u"TFH"}, {u"杠", u"SAG"}, {u"稿", u"TYMK"}, {u"哥", u"SKSK"}, {u"赓", u"YVWM"}, {u"宫", u"PKKF"}, {u"够", u"QKQQ"}, {u"锢", u"QLDG"}, {u"胍", u"ERCY"}, {u"惯", u"NXFM"}, {u"归", u"JVG"}, {u"掴", u"RLGY"},
    // H
    {u"嗨", u"KITU"}, {u"韩", u"FJFH"}, {u"浩", u"ITFK"}, {u"核", u"SYNW"}, {u"红", u"XAG"}, {u"後", u"TXTY"}, {u"狐", u"QTRY"}, {u"话", u"YTDG"}, {u"痪", u"UQMD"}, {u"惶", u"NRGG"}, {u"悔", u"NTXU"}, {u"阍", u"UQAJ"}, {u"货", u"WXMU"},
    // J
    {u"藉", u"ADIJ"}, {u"贾", u"SMU"}, {u"戬", u"GOGA"}, {u"奖", u"UQDU"}, {u"骄", u"CTDJ"}, {u"节", u"ABJ"}, {u"觐", u"AKGQ"}, {u"精", u"OGEG"}, {u"久", u"QYI"}, {u"掬", u"RQOY"}, {u"狷", u"QTKE"}, {u"抉", u"RNWY"}, {u"浚", u"ICWT"},
    // K
    {u"忾", u"NRNN"}, {u"阚", u"UNBT"}, {u"闶", u"UYMV"}, {u"蚵", u"JSKG"}, {u"筘", u"TRKF"}, {u"堀", u"FNBM"}, {u"脍", u"EWFC"}, {u"诓", u"YAGG"}, {u"葵", u"AWGD"}, {u"醌", u"SGJX"},
    // L
    {u"邋", u"VLQP"}, {u"睐", u"HGOY"}, {u"谰", u"YUGI"}, {u"啷", u"KYVB"}, {u"涝", u"IAPL"}, {u"类", u"ODU"}, {u"厘", u"DJFD"}, {u"涟", u"ILPY"}, {u"晾", u"JYIY"}, {u"了", u"B"}, {u"咧", u"KGQJ"}, {u"鳞", u"QGOH"}, {u"灵", u"VOU"}, {u"流", u"IYCQ"}, {u"拢", u"RDXN"}, {u"喽", u"KOVG"}, {u"鲁", u"QGJF"}, {u"虑", u"HANI"}, {u"栾", u"YOSU"}, {u"落", u"AITK"},
    // M
    {u"吗", u"KCG"}, {u"霾", u"FEEF"}, {u"谩", u"YJLC"}, {u"硭", u"DAYN"}, {u"铆", u"QQTB"}, {u"没", u"IMCY"}, {u"勐", u"BLLN"}, {u"秘", u"TNTT"}, {u"面", u"DMJD"}, {u"淼", u"IIIU"}, {u"苠", u"ANAB"}, {u"溟", u"IPJU"}, {u"摸", u"RAJD"}, {u"募", u"AJDL"},
    // N
    {u"肭", u"EMWY"}, {u"柰", u"SFIU"}, {u"赧", u"FOBC"}, {u"猱", u"QTCS"}, {u"腻", u"EAFM"}, {u"埝", u"FWYN"}, {u"蘖", u"AWNS"}, {u"甯", u"PNEJ"}, {u"锘", u"QADK"},
    // O
    {u"怄", u"NAQY"},
    // P
    {u"筢", u"TRCB"}, {u"哌", u"KREY"}, {u"爿", u"NHDE"}, {u"膀", u"EUPY"}, {u"狍", u"QTQN"}, {u"沛", u"IGMH"}, {u"膨", u"EFKE"}, {u"庀", u"YXV"}, {u"翩", u"YNMN"}, {u"殍", u"GQEB"}, {u"榀", u"SKKK"}, {u"屏", u"NUAK"}, {u"叵", u"AKD"}, {u"朴", u"SHY"},
    // Q
    {u"柒", u"IASU"}, {u"谦", u"YUVO"}, {u"戕", u"NHDA"}, {u"巧", u"AGNN"}, {u"挈", u"DHVR"}, {u"禽", u"WYBC"}, {u"氰", u"RNGE"}, {u"銎", u"AMYQ"}, {u"俅", u"WFIY"}, {u"瞿", u"HHWY"}, {u"犬", u"DGTY"}, {u"阕", u"UWGD"},
    // R
    {u"妊", u"VTFG"}, {u"绒", u"XADT"}, {u"入", u"TYI"},
    // S
    {u"鳋", u"QGCJ"}, {u"煞", u"QVTO"}, {u"鳝", u"QGUK"}, {u"垧", u"FTMK"}, {u"哨", u"KIEG"}, {u"慑", u"NBCC"}, {u"娠", u"VDFE"}, {u"剩", u"TUXJ"}, {u"逝", u"RRPK"}, {u"瘦", u"UVHC"}, {u"淑", u"IHIC"}, {u"铄", u"QQIY"}, {u"肆", u"DVFH"}, {u"淞", u"ISWC"}, {u"馊", u"QNVC"}, {u"溯", u"IUBE"}, {u"遂", u"UEPI"}, {u"唢", u"KIMY"},
    // T
    {u"踏", u"KHIJ"}, {u"汰", u"IDYY"}, {u"潭", u"ISJH"}, {u"倘", u"WIMK"}, {u"陶", u"BQRM"}, {u"体", u"WSGG"}, {u"掭", u"RGDN"}, {u"祧", u"PYIQ"}, {u"挺", u"RTFP"}, {u"桶", u"SCEH"}, {u"土", u"FFFF"}, {u"妥", u"EVF"},
    // W
    {u"娲", u"VKMW"}, {u"丸", u"VYI"}, {u"忘", u"YNNU"}, {u"慰", u"NFIN"}, {u"稳", u"TQVN"}, {u"沃", u"ITDY"}, {u"芜", u"AFQB"},
    // X
    {u"吸", u"KEYY"}, {u"狭", u"QTGW"}, {u"衔", u"TQFH"}, {u"相", u"SHG"}, {u"消", u"IIEG"}, {u"胁", u"ELWY"}, {u"信", u"WYG"}, {u"邢", u"GABH"}, {u"绣", u"XTEN"}, {u"墟", u"FHAG"}, {u"玄", u"YXU"}, {u"踅", u"RRKH"}, {u"循", u"TRFH"},
    // Y
    {u"蚜", u"JAHT"}, {u"蜒", u"JTHP"}, {u"佯", u"WUDH"}, {u"谣", u"YERM"}, {u"页", u"DMU"}, {u"颐", u"AHKM"}, {u"窨", u"PWUJ"}, {u"萤", u"APJU"}, {u"涌", u"ICEH"}, {u"油", u"IMG"}, {u"伛", u"WAQY"}, {u"辕", u"LFKE"}, {u"岳", u"RGM"}, {u"郧", u"KMBH"},
    // Z
    {u"甾", u"VLF"}, {u"糌", u"OTHJ"}, {u"噪", u"KKKS"}, {u"仄", u"DWI"}, {u"栅", u"SMMG"}, {u"辗", u"LNAE"}, {u"蟑", u"JUJH"}, {u"肇", u"YNTH"}, {u"这", u"P"}, {u"真", u"FHWU"}, {u"拯", u"RBIG"}, {u"知", u"TDKG"}, {u"重", u"TGJF"}, {u"帚", u"VPMH"}, {u"洙", u"IRIY"}, {u"颛", u"MDMM"}, {u"幢", u"MHUF"}, {u"惴", u"NMDJ"}, {u"啄", u"KEYY"}, {u"耔", u"DIBG"}, {u"粽", u"OPFI"}, {u"揍", u"RDWD"}, {u"阻", u"BEGG"}, {u"怍", u"NTHF"},
};

}  // namespace

// Index K-1 holds the table for position K, so the valid indices are 0 to 8, and each span takes
// its length from its array. The lookup for a button at position K scans span K-1 and stops at the
// first entry whose character matches. That is how 还 yields GIP at index 3 but GIPI at index 7,
// and 长 yields TAY at index 5. constinit forces these spans to be filled at compile time, so code
// that reads them during another file's static initialization never sees them empty.
constinit const std::span<const HoverCodeEntry> kHoverCodes1To9[9] = {
    kPosition1, kPosition2, kPosition3, kPosition4, kPosition5, kPosition6,
    kPosition7, kPosition8, kPosition9,
};

}  // namespace wubi::data
