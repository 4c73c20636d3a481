#include "window/WindowContents.h"

#include <QCoreApplication>

#include <algorithm>

#include "equipment/EquipmentTables.h"
#include "loadout/LoadoutTables.h"
#include "loadout/TorpedoTypes.h"

namespace brakvell {

namespace {

// The names of a table's entries, in its order.
template <class Table, class Name>
QStringList namesOf(const Table& table, Name name) {
  QStringList names;
  for (const auto& entry : table) names << QString::fromUtf8(name(entry));
  return names;
}

QStringList numbersOf(const auto& table) {
  QStringList texts;
  for (int number : table) texts << QString::number(number);
  return texts;
}

using K = ControlKind;
using F = ControlFont;
constexpr int kNone = -1;

std::vector<ControlSpec> buildContents() {
  const QStringList classes =
      namesOf(kSubmarineClasses, [](const SubmarineClass& c) { return c.name; });
  const QStringList& torpedoes = torpedoNames();
  const QStringList years = numbersOf(kYears);
  const QStringList counts = numbersOf(kReserveCounts);
  const ListEntries months{namesOf(kMonths, [](const Month& m) { return m.name.source; }),
                           kEquipmentTrContext, kMonthComment};
  const ListEntries categories{
      namesOf(kEquipmentCategories, [](const EquipmentCategory& c) { return c.name; }),
      kEquipmentTrContext};
  const QStringList guns = namesOf(kGuns, [](const Gun& g) { return g.name; });
  // clang-format off
  // name, kind, page, frame, text, entries, left, top, width, height, tab index,
  // enabled, visible, font, red
  return {
      // Page 0, submarines.
      {"Label1", K::Label, 0, "", QT_TRANSLATE_NOOP("Form1", "潜艇的类型"), {},
       240, 420, 1215, 255, 2, true, true, F::Song10Regular},
      {"Combo1", K::PureList, 0, "", "", classes, 1320, 420, 1815, 300, 10},
      {"Label2", K::Label, 0, "", QT_TRANSLATE_NOOP("Form1", "修改默认鱼雷"), {},
       240, 900, 1575, 255, 4, true, true, F::Song10Regular},
      {"Combo2", K::PureList, 0, "", "", {}, 1800, 900, 1335, 300, 1},
      {"Frame1", K::Frame, 0, "", QT_TRANSLATE_NOOP("Form1", "前鱼雷管"), {}, 480, 1380, 2535, 975, 3},
      {"Label3", K::Label, 0, "Frame1", QT_TRANSLATE_NOOP("Form1", "选择鱼雷管"),
       {}, 120, 300, 1095, 255, 5},
      {"Combo3", K::PureList, 0, "Frame1", "", {}, 1080, 240, 1215, 300, 13},
      {"Label6", K::Label, 0, "Frame1", QT_TRANSLATE_NOOP("Form1", "鱼雷类型"),
       {}, 240, 550, 735, 255, 6},
      {"Combo4", K::EditableList, 0, "Frame1", "", torpedoes,
       1080, 480, 1215, 300, 20, false, true},
      {"Frame2", K::Frame, 0, "", QT_TRANSLATE_NOOP("Form1", "仓储鱼雷"), {}, 480, 2460, 2535, 1275, 7},
      {"Label01", K::Label, 0, "Frame2", QT_TRANSLATE_NOOP("Form1", "选择鱼雷"),
       {}, 240, 300, 855, 255, 11},
      {"Combo5", K::PureList, 0, "Frame2", "", {}, 1080, 240, 1215, 300, 12},
      {"Label4", K::Label, 0, "Frame2", QT_TRANSLATE_NOOP("Form1", "鱼雷类型"),
       {}, 240, 550, 735, 255, 14},
      {"Combo6", K::EditableList, 0, "Frame2", "", torpedoes,
       1080, 480, 1215, 300, 19, false, true},
      {"Label27", K::Label, 0, "Frame2", QT_TRANSLATE_NOOP("Form1", "改变数量为"),
       {}, 240, 840, 975, 255, 57},
      {"Combo14", K::PureList, 0, "Frame2", "", counts, 1320, 840, 975, 300, 58, false, true},
      {"Frame3", K::Frame, 0, "", QT_TRANSLATE_NOOP("Form1", "额外鱼雷"), {}, 480, 4080, 2535, 975, 8},
      {"Label5", K::Label, 0, "Frame3", QT_TRANSLATE_NOOP("Form1", "选择鱼雷"),
       {}, 120, 300, 855, 255, 16},
      {"Combo7", K::PureList, 0, "Frame3", "", {}, 960, 240, 1215, 300, 15},
      {"Label7", K::Label, 0, "Frame3", QT_TRANSLATE_NOOP("Form1", "鱼雷类型"),
       {}, 120, 555, 735, 255, 17},
      {"Combo8", K::EditableList, 0, "Frame3", "", torpedoes, 960, 480, 1215, 300, 18, false, true},
      {"Frame4", K::Frame, 0, "", QT_TRANSLATE_NOOP("Form1", "潜艇部件"), {}, 3360, 420, 3975, 3975, 9},
      {"Label23", K::Label, 0, "Frame4", QT_TRANSLATE_NOOP("Form1", "选择类别"),
       {}, 480, 480, 855, 375, 48},
      {"Combo12", K::PureList, 0, "Frame4", "", categories, 1680, 480, 1695, 300, 46},
      {"List1", K::ListBox, 0, "Frame4", "", {}, 480, 960, 2895, 2040, 47},
      {"Label24", K::Label, 0, "Frame4", QT_TRANSLATE_NOOP("Form1", "修改以上装备出现的时间为"),
       {}, 840, 3120, 2295, 255, 49},
      {"Combo13", K::PureList, 0, "Frame4", "", years, 600, 3480, 1215, 300, 50, false, true},
      {"Command3", K::Button, 0, "Frame4", QT_TRANSLATE_NOOP("Form1", "修改"),
       {}, 2160, 3480, 1095, 375, 51, false, true},
      {"Command1", K::Button, 0, "", QT_TRANSLATE_NOOP("Form1", "恢复默认设置"),
       {}, 3720, 4560, 3135, 495, 27},

      // Page 1, career saves.
      {"Image1", K::Picture, 1, "", "", {}, 240, 360, 6000, 1005, kNone},
      {"Label29", K::Label, 1, "", QT_TRANSLATE_NOOP("Form1", "请注意，目前只能修改“任务完成后待在基地中”的档案"), {},
       840, 960, 5055, 255, 61, true, true, F::Song9Bold, true},
      {"Label28", K::Label, 1, "", QT_TRANSLATE_NOOP("Form1", "选择生涯玩家名"),
       {}, 240, 1800, 1695, 255, 59},
      {"Combo15", K::PureList, 1, "", "", {}, 1680, 1800, 2175, 300, 60},
      {"List2", K::ListBox, 1, "", "", {}, 360, 2280, 3495, 2760, 63},
      {"Frame9", K::Frame, 1, "", "", {}, 4320, 1320, 2895, 3735, 64},
      {"Label30", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "声望："),
       {}, 480, 240, 735, 255, 66},
      {"Text5", K::TextBox, 1, "Frame9", "", {}, 1080, 240, 1455, 270, 65},
      {"Line2", K::Line, 1, "Frame9", "", {}, 0, 600, 2880, 0, kNone},
      {"Label31", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "船员晋升次数"),
       {}, 240, 720, 1335, 255, 67},
      {"Text6", K::TextBox, 1, "Frame9", "", {}, 1920, 720, 615, 270, 68},
      {"Label32", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "1勋章个数"),
       {}, 240, 960, 1335, 255, 69, true, false},
      {"Text7", K::TextBox, 1, "Frame9", "", {}, 1920, 960, 615, 270, 70, true, false},
      {"Label33", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "U艇战斗徽章"),
       {}, 240, 1200, 1335, 255, 71},
      {"Text8", K::TextBox, 1, "Frame9", "", {}, 1920, 1200, 615, 270, 72},
      {"Label34", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "U艇合作勋章"),
       {}, 240, 1440, 1335, 255, 73},
      {"Text9", K::TextBox, 1, "Frame9", "", {}, 1920, 1440, 615, 270, 74},
      {"Label35", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "骑士十字勋章"),
       {}, 240, 1680, 1335, 255, 75},
      {"Text10", K::TextBox, 1, "Frame9", "", {}, 1920, 1680, 615, 270, 76},
      {"Label36", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "德意志金十字勋章"),
       {}, 240, 1920, 1575, 255, 77},
      {"Text11", K::TextBox, 1, "Frame9", "", {}, 1920, 1920, 615, 270, 78},
      {"Label37", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "一级铁十字勋章"),
       {}, 240, 2160, 1335, 255, 79},
      {"Text12", K::TextBox, 1, "Frame9", "", {}, 1920, 2160, 615, 270, 80},
      {"Label38", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "二级铁十字勋章"),
       {}, 240, 2400, 1335, 255, 81},
      {"Text13", K::TextBox, 1, "Frame9", "", {}, 1920, 2400, 615, 270, 82},
      {"Label39", K::Label, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "是否可以学习技能"),
       {}, 240, 2760, 1575, 255, 83},
      {"Check2", K::CheckBox, 1, "Frame9", "", {}, 2040, 2760, 255, 255, 84},
      {"Command4", K::Button, 1, "Frame9", QT_TRANSLATE_NOOP("Form1", "确认修改"),
       {}, 480, 3240, 1815, 255, 85, false, true},
      // In the free band between the picture and the career list, last in the tab order.
      {"RestoreBackupButton", K::Button, 1, "", QT_TRANSLATE_NOOP("Form1", "恢复备份…"), {},
       1680, 1425, 2175, 330, 86, false, true},

      // Page 2, weapons.
      {"Frame5", K::Frame, 2, "", QT_TRANSLATE_NOOP("Form1", "外载武器"), {}, 360, 840, 3615, 3255, 28},
      {"Label14", K::Label, 2, "Frame5", QT_TRANSLATE_NOOP("Form1", "武器型号"),
       {}, 240, 360, 855, 375, 35},
      {"Combo9", K::PureList, 2, "Frame5", "", guns,
       1080, 360, 1695, 300, 31},
      {"Label15", K::Label, 2, "Frame5", QT_TRANSLATE_NOOP("Form1", "出现在"),
       {}, 240, 840, 735, 255, 34},
      {"Combo10", K::PureList, 2, "Frame5", "", years, 960, 840, 855, 300, 30, false, true},
      {"Label16", K::Label, 2, "Frame5", QT_TRANSLATE_NOOP("Form1", "年"),
       {}, 1920, 840, 375, 375, 33},
      {"Combo11", K::PureList, 2, "Frame5", "", months, 2400, 840, 735, 300, 29, false, true},
      {"Label17", K::Label, 2, "Frame5", QT_TRANSLATE_NOOP("Form1", "月"),
       {}, 3120, 840, 255, 375, 32},
      {"Line1", K::Line, 2, "Frame5", "", {}, 360, 1320, 2760, 0, kNone},
      {"Label22", K::Label, 2, "Frame5", QT_TRANSLATE_NOOP("Form1", "修改炮弹数量"),
       {}, 1200, 1560, 1215, 255, 44},
      {"Label18", K::Label, 2, "Frame5", "AP", {}, 240, 1920, 255, 255, 36, true, false},
      {"Text1", K::TextBox, 2, "Frame5", "Text1", {}, 600, 1920, 975, 270, 40, true, false},
      {"Label20", K::Label, 2, "Frame5", "HE", {}, 1800, 1920, 255, 255, 38, true, false},
      {"Text2", K::TextBox, 2, "Frame5", "Text2", {}, 2160, 1920, 1095, 270, 41, true, false},
      {"Label19", K::Label, 2, "Frame5", "SS", {}, 240, 2400, 255, 255, 37, true, false},
      {"Text3", K::TextBox, 2, "Frame5", "Text3", {}, 600, 2400, 975, 270, 42, true, false},
      {"Label21", K::Label, 2, "Frame5", "AA", {}, 1800, 2400, 255, 255, 39, true, false},
      {"Text4", K::TextBox, 2, "Frame5", "Text4", {}, 2160, 2400, 1095, 270, 43, true, false},
      {"Command2", K::Button, 2, "Frame5", QT_TRANSLATE_NOOP("Form1", "确认修改"),
       {}, 720, 2880, 2055, 255, 45, true, false},
      {"Frame6", K::Frame, 2, "", QT_TRANSLATE_NOOP("Form1", "疲劳系统"),
       {}, 4320, 600, 2895, 1095, 52},
      {"Label25", K::Label, 2, "Frame6", QT_TRANSLATE_NOOP("Form1", "取消船员疲劳系统"),
       {}, 120, 360, 1575, 255, 54},
      {"Label26", K::Label, 2, "Frame6", QT_TRANSLATE_NOOP("Form1", "选取后船员不会疲劳"),
       {}, 120, 600, 1815, 255, 55},
      {"Check1", K::CheckBox, 2, "Frame6", "", {}, 2160, 480, 255, 255, 53},
      {"Frame7", K::Frame, 2, "", QT_TRANSLATE_NOOP("Form1", "鱼雷威力修改"),
       {}, 4320, 1800, 2895, 1095, 56},
      {"Frame8", K::Frame, 2, "", QT_TRANSLATE_NOOP("Form1", "火炮威力修改"),
       {}, 4320, 3000, 2895, 1095, 62},

      // Page 3, instructions.
      {"Label8", K::Label, 3, "", QT_TRANSLATE_NOOP("Form1", "BRAKVELL使用说明"), {},
       1800, 540, 4815, 615, 21, true, true, F::FangSong18Bold, true},
      {"Label9", K::Label, 3, "", "Label9", {}, 480, 1500, 6855, 375, 22},
      {"Label10", K::Label, 3, "", "Label10", {}, 480, 1980, 6495, 375, 23},
      {"Label11", K::Label, 3, "", "Label11", {}, 480, 2460, 6735, 255, 24},
      {"Label12", K::Label, 3, "", QT_TRANSLATE_NOOP("Form1", "BRAKVELL 开发组"),
       {}, 5640, 4320, 1455, 375, 25},
      {"Label13", K::Label, 3, "", "2007-6-11", {}, 6240, 4800, 975, 255, 26},

      // The tab row, left of the language switch; before it in the tab order.
      {"MyChangesButton", K::Button, kTabRow, "", QT_TRANSLATE_NOOP("Form1", "我的修改…"), {},
       5250, 0, 1350, 300, 87},
  };
  // clang-format on
}

// Twips, as in the table.
struct EnglishPlace {
  const char* name;
  int left, top, width, height;
  bool visible = true;
};

std::vector<ControlSpec> englishContents() {
  const EnglishPlace places[] = {
      // Up to the frame's margin, for "Anti-sonar coating".
      {"Combo12", 1680, 480, 2175, 300},
      // "Renown:" from the frame's margin, as the labels below it.
      {"Label30", 240, 240, 840, 255},
      // Room for the descenders of "Save changes", which Chinese has none of.
      {"Command4", 480, 3180, 1815, 330},
      // "Available from [year] [month]".
      {"Label15", 240, 840, 1395, 255},
      {"Combo10", 1680, 840, 855, 300},
      {"Label16", 2535, 840, 0, 375, false},
      {"Combo11", 2640, 840, 855, 300},
      {"Label17", 3495, 840, 0, 375, false},
      {"Command2", 720, 2850, 2055, 330, false},
  };
  std::vector<ControlSpec> contents = windowContents();
  for (const EnglishPlace& place : places) {
    auto row = std::find_if(contents.begin(), contents.end(),
                            [&](const ControlSpec& r) { return r.name == place.name; });
    Q_ASSERT_X(row != contents.end(), "englishContents", place.name);
    row->left = place.left;
    row->top = place.top;
    row->width = place.width;
    row->height = place.height;
    row->visible = place.visible;
  }
  return contents;
}

}  // namespace

const QStringList& pageCaptions() {
  static const QStringList captions{
      QT_TRANSLATE_NOOP("Form1", "潜艇"), QT_TRANSLATE_NOOP("Form1", "存档修改"),
      QT_TRANSLATE_NOOP("Form1", "武器"), QT_TRANSLATE_NOOP("Form1", "使用说明")};
  return captions;
}

QString windowText(const QString& source) {
  return QCoreApplication::translate("Form1", source.toUtf8().constData());
}

QString entryText(const ControlSpec& row, int entry) {
  const QByteArray source = row.entries.texts.at(entry).toUtf8();
  return QCoreApplication::translate(row.entries.context ? row.entries.context : "Form1",
                                     source.constData(), row.entries.comment);
}

const std::vector<ControlSpec>& windowContents() {
  static const std::vector<ControlSpec> contents = buildContents();
  return contents;
}

const std::vector<ControlSpec>& windowContents(Language language) {
  static const std::vector<ControlSpec> english = englishContents();
  return language == Language::English ? english : windowContents();
}

}  // namespace brakvell
