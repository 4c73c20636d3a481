#include "window/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "app/ChoiceWidgets.h"
#include "app/Language.h"
#include "career/CareerEditor.h"
#include "equipment/EquipmentDates.h"
#include "equipment/FatigueSwitch.h"
#include "equipment/GunEditor.h"
#include "loadout/LoadoutEditor.h"
#include "window/InstalledFonts.h"
#include "window/MyChanges.h"
#include "window/SavedSign.h"
#include "window/SettingsBackup.h"
#include "window/StartupSequence.h"
#include "window/WindowContents.h"
#include "window/WindowFont.h"

namespace brakvell {

namespace {

constexpr int kClientWidth = 7575;
constexpr int kClientHeight = 5280;
constexpr int kTabsHeight = 5295;
// The topmost page controls sit 24 px below the tab control's corner; the strip must fit.
constexpr int kTabStripHeight = 20;

int px(int twips) { return qRound(double(twips) / kTwipsPerPixel); }

// A tab strip kept low enough for the page contents below it.
class LowTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override {
    return {QTabBar::tabSizeHint(index).width(), kTabStripHeight};
  }
};

class TabControl : public QTabWidget {
 public:
  explicit TabControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new LowTabBar(this)); }
};

QFont controlFont(ControlFont kind, const QFont& fallback) {
  const QStringList song{"SimSun", "宋体", "NSimSun", "AR PL SungtiL GB", "Noto Serif CJK SC"};
  const QStringList fangSong{"仿宋_GB2312", "FangSong_GB2312",  "FangSong",
                             "仿宋",        "AR PL SungtiL GB", "Noto Serif CJK SC"};
  QFont font = fallback;
  switch (kind) {
    case ControlFont::Default:
      return fallback;
    case ControlFont::Song10Regular:
      font.setFamily(firstInstalled(song));
      font.setPointSizeF(10.5);
      font.setWeight(QFont::Normal);
      break;
    case ControlFont::Song9Bold:
      font.setFamily(firstInstalled(song));
      font.setPointSizeF(9);
      font.setWeight(QFont::Bold);
      break;
    case ControlFont::FangSong18Bold:
      font.setFamily(firstInstalled(fangSong));
      font.setPointSizeF(18);
      font.setWeight(QFont::Bold);
      break;
  }
  return font;
}

// A control's font in the window's language. In English the Latin text comes first from
// the platform's interface font; Chinese text (a career's name, the switch's 中文) still
// from the table's font.
QFont languageFont(ControlFont kind) {
  QFont font = controlFont(kind, windowFont());
  if (currentLanguage() == Language::English) font.setFamilies({latinFamily(), font.family()});
  return font;
}

// Our own images are PNG files: without the format fixed, reading one loads every image
// format plugin to ask whether it knows the contents.
QPixmap pngImage(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// Frames draw their caption in the top border line, which the classic style does.
QStyle* frameStyle(QWidget* window) {
  auto* style = window->findChild<QStyle*>("frameStyle", Qt::FindDirectChildrenOnly);
  if (!style && (style = QStyleFactory::create("Windows"))) {
    style->setParent(window);
    style->setObjectName("frameStyle");
  }
  return style;
}

// Captions are set by Form1::retranslate(), in the window's language.
QWidget* makeControl(const ControlSpec& row, QWidget* container) {
  switch (row.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(container);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::Frame: {
      auto* frame = new QGroupBox(container);
      if (QStyle* style = frameStyle(container->window())) frame->setStyle(style);
      return frame;
    }
    case ControlKind::TextBox:
      return new QLineEdit(row.text, container);
    case ControlKind::PureList:
    case ControlKind::EditableList: {
      auto* combo = new ChoiceCombo(row.kind == ControlKind::EditableList, container);
      for (const QString& entry : row.entries.texts) combo->addEntry(entry);  // selects nothing
      return combo;
    }
    case ControlKind::ListBox:
      return new ChoiceList(container);
    case ControlKind::CheckBox:
      return new ChoiceCheck(container);
    case ControlKind::Button:
      return new QPushButton(container);
    case ControlKind::Picture: {
      auto* picture = new QLabel(container);  // its image: showPicture()
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return picture;
    }
    case ControlKind::Line: {
      auto* line = new QFrame(container);
      line->setFrameShape(row.height == 0 ? QFrame::HLine : QFrame::VLine);
      line->setFrameShadow(QFrame::Plain);
      line->setLineWidth(1);
      return line;
    }
  }
  return nullptr;
}

// Top-left corner and size in pixels; a line becomes a one pixel thin strip.
QRect pixelGeometry(const ControlSpec& row, const QPoint& offset) {
  const QPoint at(px(row.left) - offset.x(), px(row.top) - offset.y());
  if (row.kind == ControlKind::Line)
    return QRect(at, QSize(qMax(1, px(row.width)), qMax(1, px(row.height))));
  return QRect(at, QSize(px(row.width), px(row.height)));
}

// The banner is decoded when its page is first shown, not on the way to the first frame.
void showPicture(QWidget* control) {
  auto* picture = qobject_cast<QLabel*>(control);
  if (picture && picture->pixmap().isNull()) picture->setPixmap(pngImage(":/banner.png"));
}

// A label keeps its top-left corner and width and grows downwards when its wrapped text
// needs more lines than its height holds at the window's font.
void fitLabel(QWidget* control, const ControlSpec& row) {
  auto* label = qobject_cast<QLabel*>(control);
  if (!label) return;
  label->resize(label->width(), qMax(px(row.height), label->heightForWidth(label->width())));
}

}  // namespace

Form1::Form1(Messages& messages, QWidget* parent) : QWidget(parent), context_(*this, messages) {
  buildControls();
  loadout_ = std::make_unique<LoadoutEditor>(context_);
  equipmentDates_ = std::make_unique<EquipmentDates>(context_);
  guns_ = std::make_unique<GunEditor>(context_);
  fatigue_ = std::make_unique<FatigueSwitch>(context_);
  career_ = std::make_unique<CareerEditor>(context_);
  backup_ = std::make_unique<SettingsBackup>(context_);
  savedSign_ = std::make_unique<SavedSign>(*this, windowTitle());
  context_.onSaved([this] { savedSign_->show(); });
  context_.unsaved().watchPages(control<QTabWidget>("SSTab1"));
  retranslate();
}

Form1::~Form1() = default;

void Form1::buildControls() {
  setWindowTitle("BRAKVELL");
  setWindowIcon(QIcon(pngImage(":/icon.png")));
  setFonts();
  setFixedSize(px(kClientWidth), px(kClientHeight));

  auto* tabs = new TabControl(this);
  tabs->setObjectName("SSTab1");
  tabs->setGeometry(0, 0, px(kClientWidth), px(kTabsHeight));
  std::vector<QWidget*> pages;
  for (qsizetype i = 0; i < pageCaptions().size(); ++i) {
    auto* page = new QWidget;
    page->setObjectName(QString("SSTab1Page%1").arg(pages.size()));
    tabs->addTab(page, QString());  // its caption: retranslate()
    pages.push_back(page);
  }
  tabs->setCurrentIndex(0);

  QHash<QString, QWidget*> frames;
  std::vector<std::pair<int, QWidget*>> focusOrder{{0, tabs}};
  for (const ControlSpec& row : windowContents(currentLanguage())) {
    QWidget* container = row.page == kTabRow   ? tabs
                         : row.frame.isEmpty() ? pages[row.page]
                                               : frames.value(row.frame);
    Q_ASSERT_X(container, "Form1::buildControls", qPrintable(row.name));
    QWidget* control = makeControl(row, container);
    control->setObjectName(row.name);
    if (row.kind == ControlKind::Frame) frames.insert(row.name, control);
    // Controls in the window's font inherit it; setting it would rebuild parts of them.
    if (row.font != ControlFont::Default) control->setFont(languageFont(row.font));
    if (row.red) {
      QPalette palette = control->palette();
      palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
      control->setPalette(palette);
    }
    control->setGeometry(pixelGeometry(row, {}));
    control->setEnabled(row.enabled);
    control->setVisible(row.visible);
    if (row.tabIndex >= 0 && control->focusPolicy() & Qt::TabFocus)
      focusOrder.emplace_back(row.tabIndex, control);
  }
  control<QLabel>("Label29")->raise();

  std::sort(focusOrder.begin(), focusOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  buildLanguageSwitch();
  buildMyChanges();
  focusOrder.emplace_back(focusOrder.back().first + 1, tabs->cornerWidget());
  for (size_t i = 1; i < focusOrder.size(); ++i)
    setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
}

// At the right end of the tab strip, on every page; it names the language it switches to,
// in that language.
void Form1::buildLanguageSwitch() {
  auto* tabs = control<QTabWidget>("SSTab1");
  auto* button = new QToolButton(tabs);
  button->setObjectName("languageSwitch");
  tabs->setCornerWidget(button, Qt::TopRightCorner);
  connect(button, &QToolButton::clicked, this, &Form1::switchLanguage);
}

// The player's own changes to the settings, in a dialog of their own.
void Form1::buildMyChanges() {
  connect(control<QPushButton>("MyChangesButton"), &QPushButton::clicked, this,
          [this] { showMyChanges(context_, this); });
}

void Form1::switchLanguage() {
  const Language other =
      currentLanguage() == Language::English ? Language::Chinese : Language::English;
  if (setLanguage(other)) rememberLanguage(other, context_.messages());
}

// The tab strip's height is known only once the tab control is laid out; page controls
// keep their place relative to the tab control's corner. Labels are fitted to their texts
// when their page is shown, after the start-up sequence has replaced some of them; the
// hidden pages' texts are not laid out (nor their fonts loaded, nor the banner decoded)
// before they are needed.
void Form1::placePageControls() {
  auto* tabs = control<QTabWidget>("SSTab1");
  pageOffset_ = tabs->currentWidget()->mapTo(tabs, QPoint(0, 0));
  for (const ControlSpec& row : windowContents(currentLanguage()))
    if (row.frame.isEmpty() && row.page != kTabRow)
      control<QWidget>(row.name)->move(pixelGeometry(row, pageOffset_).topLeft());
  // Their texts change again only with the language, which fits them anew.
  pagesFitted_.assign(size_t(tabs->count()), false);
  fitPage(tabs->currentIndex());
  connect(tabs, &QTabWidget::currentChanged, this, &Form1::fitPage);
}

// After a change of language, in the places of the new one; only the few controls the
// languages place apart move.
void Form1::placeInLanguage() {
  const std::vector<ControlSpec>& chinese = windowContents(Language::Chinese);
  const std::vector<ControlSpec>& english = windowContents(Language::English);
  const std::vector<ControlSpec>& shown = windowContents(currentLanguage());
  for (size_t i = 0; i < shown.size(); ++i) {
    const ControlSpec& a = chinese[i];
    const ControlSpec& b = english[i];
    if (a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
        a.visible == b.visible)
      continue;
    auto* placed = control<QWidget>(shown[i].name);
    placed->setGeometry(pixelGeometry(shown[i], shown[i].frame.isEmpty() ? pageOffset_ : QPoint()));
    // Only where the languages differ: the editors show and hide some controls themselves.
    if (a.visible != b.visible) placed->setVisible(shown[i].visible);
  }
}

void Form1::fitPage(int page) {
  if (page < 0 || size_t(page) >= pagesFitted_.size() || pagesFitted_[size_t(page)]) return;
  pagesFitted_[size_t(page)] = true;
  for (const ControlSpec& row : windowContents(currentLanguage())) {
    if (row.page != page) continue;
    // Only these need their control: looking up every control of the page costs more.
    if (row.kind == ControlKind::Label)
      fitLabel(control<QWidget>(row.name), row);
    else if (row.kind == ControlKind::Picture)
      showPicture(control<QWidget>(row.name));
  }
}

bool Form1::setFonts() {
  if (std::exchange(fontsLanguage_, currentLanguage()) == currentLanguage()) return false;
  // Also the application's, before the controls are made: a new text box lays out its text
  // once in the application's font before it takes the window's, which would load a face of
  // its own. The message boxes take it too.
  const QFont standard = languageFont(ControlFont::Default);
  QApplication::setFont(standard);
  setFont(standard);
  // Controls in the window's font inherit it; setting it would rebuild parts of them.
  for (const ControlSpec& row : windowContents())
    if (row.font != ControlFont::Default)
      if (auto* made = findChild<QWidget*>(row.name)) made->setFont(languageFont(row.font));
  return true;
}

void Form1::retranslate() {
  if (setFonts()) placeInLanguage();
  auto* tabs = control<QTabWidget>("SSTab1");
  for (int page = 0; page < tabs->count(); ++page)
    tabs->setTabText(page, windowText(pageCaptions()[page]));
  for (const ControlSpec& row : windowContents()) {
    switch (row.kind) {
      case ControlKind::Label:
        control<QLabel>(row.name)->setText(windowText(row.text));
        break;
      case ControlKind::Frame:
        control<QGroupBox>(row.name)->setTitle(windowText(row.text));
        break;
      case ControlKind::Button:
        control<QPushButton>(row.name)->setText(windowText(row.text));
        break;
      case ControlKind::PureList: {
        auto* list = control<ChoiceCombo>(row.name);
        // Most are the game's names, which stay as they are.
        for (int i = 0; i < row.entries.texts.size(); ++i)
          if (const QString text = entryText(row, i); list->itemText(i) != text)
            list->setItemText(i, text);
        break;
      }
      default:
        break;
    }
  }
  if (instructionsShown_) showInstructions();
  loadout_->retranslate();
  career_->retranslate();
  savedSign_->retranslate();
  // The language's own name, which needs no translation.
  const bool english = currentLanguage() == Language::English;
  auto* languageSwitch = qobject_cast<QToolButton*>(tabs->cornerWidget());
  languageSwitch->setText(english ? QStringLiteral("中文") : QStringLiteral("English"));
  // A screen reader names it in the window's language, which a player of it can follow.
  languageSwitch->setAccessibleName(english ? QStringLiteral("Chinese") : QString());
  if (pagesPlaced_) {
    pagesFitted_.assign(pagesFitted_.size(), false);
    fitPage(tabs->currentIndex());
  }
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Values typed on a page and not saved yet are asked about first; the player may stay.
void Form1::closeEvent(QCloseEvent* event) {
  if (!context_.unsaved().settleAll()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!pagesPlaced_) {
    placePageControls();
    pagesPlaced_ = true;
  }
}

}  // namespace brakvell
