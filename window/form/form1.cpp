#include "window/form/form1.h"

#include <QLabel>
#include <QLineEdit>

#include <initializer_list>
#include <utility>

#include "window/form/accessible_widgets.h"
#include "window/form/apply_button.h"
#include "window/form/colour_bar.h"
#include "window/form/focus_ring.h"
#include "window/form/layout.h"
#include "window/form/swatch.h"
#include "window/handlers/handlers.h"
#include "window/platform/atspi_unchecked_calls.h"
#include "window/platform/line_edit_speech_faults.h"
#include "window/platform/missing_announcement_event.h"

namespace {

// The layout is in pixels, so the text is too: at this size the captions, "Command1", any value
// from -32768 to 32767 and a six-digit code fit their boxes, whatever point size the desktop
// asks for. The family stays the desktop's; Qt scales pixels with the screen like the layout.
constexpr int kFontPixels = 12;
// Fixes the kanji to their Japanese forms; font matching falls back where it is missing.
constexpr char kCaptionFamily[] = "Noto Sans CJK JP";

QRect ToQRect(const layout::Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

template <class Widget>
Widget* Place(QWidget* window, const char* name, const QRect& geometry) {
  auto* widget = new Widget(window);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  return widget;
}

QLineEdit* ValueBoxWidget(QWidget* window, const char* name, const QRect& geometry,
                          const QString& accessibleName) {
  auto* box = Place<QLineEdit>(window, name, geometry);
  box->setText(QStringLiteral("0"));
  box->setAccessibleName(accessibleName);
  return box;
}

// The caption shows its kanji in every language; a screen reader, which names the bar by its
// caption, reads a word the user's voice can say.
QLabel* CaptionWidget(QWidget* window, const char* name, const QRect& geometry, Row row,
                      const QString& accessibleName) {
  auto* label = Place<QLabel>(window, name, geometry);
  label->setText(QString::fromUtf8(Caption(row)));
  label->setAccessibleName(accessibleName);
  QFont font;
  font.setFamily(QString::fromLatin1(kCaptionFamily));
  label->setFont(font);
  return label;
}

ColourBar* BarWidget(QWidget* window, const char* name, const QRect& geometry,
                     const QString& accessibleName) {
  auto* bar = Place<ColourBar>(window, name, geometry);
  bar->setAccessibleName(accessibleName);
  return bar;
}

}  // namespace

Form1::Form1(Report report) : report_(std::move(report)) {
  // Before any control: a widget can ask for its accessible interface while it is being built.
  InstallAccessibleWidgets();
  InstallWholeAttributeRuns();
  GuardAtSpiCalls();
  setWindowTitle(QStringLiteral("Form1"));
  // The controls never follow a resize, so the window does not offer one, nor maximise: its
  // frame has a title, minimise and close.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(layout::kWindowWidth, layout::kWindowHeight);
  QFont font;
  font.setPixelSize(kFontPixels);
  setFont(font);
  CreateControls();
  new FocusRing(this);
  Bind();
}

// Created in the order of the tab index: each caption before its bar, so the bar is drawn above
// the caption where their boxes overlap.
void Form1::CreateControls() {
  picture1_ = Place<Swatch>(this, "Picture1", ToQRect(layout::kPicture1));
  picture1_->setAccessibleName(tr("Colour swatch"));

  text1_ = ValueBoxWidget(this, "Text1", ToQRect(layout::kText1), tr("Red value"));
  text2_ = ValueBoxWidget(this, "Text2", ToQRect(layout::kText2), tr("Green value"));
  text3_ = ValueBoxWidget(this, "Text3", ToQRect(layout::kText3), tr("Blue value"));

  command1_ = Place<ApplyButton>(this, "Command1", ToQRect(layout::kCommand1));
  command1_->setText(QStringLiteral("Command1"));

  label1_ = CaptionWidget(this, "Label1", ToQRect(layout::kLabel1), Row::Red,
                          tr("Red", "the red bar's caption, as a screen reader says it"));
  label2_ = CaptionWidget(this, "Label2", ToQRect(layout::kLabel2), Row::Green,
                          tr("Green", "the green bar's caption, as a screen reader says it"));
  label3_ = CaptionWidget(this, "Label3", ToQRect(layout::kLabel3), Row::Blue,
                          tr("Blue", "the blue bar's caption, as a screen reader says it"));

  hscroll1_ = BarWidget(this, "HScroll1", ToQRect(layout::kHScroll1), tr("Red", "the red bar"));
  hscroll2_ = BarWidget(this, "HScroll2", ToQRect(layout::kHScroll2), tr("Green", "the green bar"));
  hscroll3_ = BarWidget(this, "HScroll3", ToQRect(layout::kHScroll3), tr("Blue", "the blue bar"));
  // A screen reader then names each bar's visible caption with it.
  label1_->setBuddy(hscroll1_);
  label2_->setBuddy(hscroll2_);
  label3_->setBuddy(hscroll3_);

  text4_ = Place<QLineEdit>(this, "Text4", ToQRect(layout::kText4));
  text4_->setAccessibleName(tr("Colour code"));
  // The value boxes were written above; the code box starts empty.
  SettleCaret(text4_);

  QWidget* order[] = {text1_, text2_, text3_, command1_, hscroll1_, hscroll2_, hscroll3_, text4_};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

void Form1::Bind() {
  connect(command1_, &QPushButton::clicked, this, [this] {
    const std::optional<Failure> failure = ApplyColour(*this);
    // Heard wherever the focus is; a failure has its own message.
    if (!failure) {
      Announce(command1_, picture1_->accessibleDescription());
    }
    Deliver(failure);
  });
  const std::pair<ColourBar*, Row> bars[] = {
      {hscroll1_, Row::Red}, {hscroll2_, Row::Green}, {hscroll3_, Row::Blue}};
  for (const auto& [bar, row] : bars) {
    connect(bar, &QScrollBar::valueChanged, this,
            [this, row = row] { Deliver(BarChanged(*this, row)); });
  }
}

void Form1::Deliver(const std::optional<Failure>& failure) {
  if (!failure) {
    return;
  }
  // The program ends with this report: no later notification may run a handler, and no bar
  // may move away from the value its box shows. A held arrow's release goes to the modal message
  // box, so its auto-repeat would otherwise keep stepping the bar underneath.
  for (ColourBar* bar : {hscroll1_, hscroll2_, hscroll3_}) {
    bar->StopRepeating();
  }
  for (QObject* control :
       std::initializer_list<QObject*>{command1_, hscroll1_, hscroll2_, hscroll3_}) {
    disconnect(control, nullptr, this, nullptr);
  }
  report_(this, *failure);
}

QLineEdit* Form1::Box(Control control) const {
  switch (control) {
    case Control::Text1:
      return text1_;
    case Control::Text2:
      return text2_;
    case Control::Text3:
      return text3_;
    case Control::Text4:
      return text4_;
    default:
      return nullptr;
  }
}

ColourBar* Form1::ScrollBar(Control control) const {
  switch (control) {
    case Control::HScroll1:
      return hscroll1_;
    case Control::HScroll2:
      return hscroll2_;
    case Control::HScroll3:
      return hscroll3_;
    default:
      return nullptr;
  }
}

std::optional<std::u32string> Form1::GetText(Control box) {
  const QLineEdit* edit = Box(box);
  if (edit == nullptr) {
    return std::nullopt;
  }
  return edit->text().toStdU32String();
}

bool Form1::SetText(Control box, std::string_view text) {
  QLineEdit* edit = Box(box);
  if (edit == nullptr) {
    return false;
  }
  edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // A code longer than its box shows its first digits, not its last; a value box keeps its
  // cursor at the end, where typing goes on.
  if (box == Control::Text4) {
    edit->setCursorPosition(0);
  }
  return true;
}

std::optional<Component> Form1::GetValue(Control bar) {
  const ColourBar* scrollBar = ScrollBar(bar);
  if (scrollBar == nullptr) {
    return std::nullopt;
  }
  return static_cast<Component>(scrollBar->value());
}

bool Form1::SetBackColour(ColourValue colour) {
  // A packed colour never uses the top byte; one that does is not a colour.
  if (colour > 0xFFFFFF) {
    return false;
  }
  picture1_->SetColour(QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16));
  return true;
}
