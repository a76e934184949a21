/*
 * Carries out the editor's drawing tools, palette, text entry and their menus and toolbar.
 * FormPicEd calls build once, after its own menus exist; from then on mnuTool_Click sets
 * toolIndex, and the canvas's mouse and key events are dispatched on it. Outlines such as the
 * brush, shape or clone circles are kept in picture coordinates, drawn by paintOverlays over the
 * picture and never into it. Pixels change through functions that work on the editor state, after
 * which either the touched rectangle or the whole canvas is refreshed.
 */
#include "piced/ui/PicEdTools.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

#include "piced/AreaFill.h"
#include "piced/DrawingTools.h"
#include "piced/PicEdClipboard.h"
#include "piced/TextTool.h"
#include "piced/ui/FontSelect.h"
#include "piced/ui/FormPicEd.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/TextEntry.h"

namespace dw {

namespace {

// The name becomes the form's currentTool and the button's object name, the caption goes in the
// menu, the button text on the toolbar and the hint in status panel 2.
struct ToolRow {
  Qt::CursorShape cursor;
  const char* name;
  const char* caption;
  const char* tooltip;
  const char* button;
  const char* hint;
};

// A row's position is the tool's number, compared with Select, Text and the other constants, so
// rows cannot be reordered on their own.
const ToolRow kTools[11] = {
    {Qt::CrossCursor, "Select", "&Select", "Select", "Sel", "Draw a selection area for Transformations Vignettes and Effects"},
    {Qt::IBeamCursor, "Text", "&Text", "Text", "A", "When text complete, press [Enter] key"},
    {Qt::CrossCursor, "Freehand", "&Freehand", "Freehand Line", "Free", "Use mouse to draw a line"},
    {Qt::CrossCursor, "Line", "&Line", "Straight Line", "Line", "Use mouse to draw a straight line"},
    {Qt::CrossCursor, "Box", "&Box", "Box", "Box", "Draw a box using line width and colour"},
    {Qt::CrossCursor, "Solid Box", "&Solid Box", "Solid Box", "SBox", "Draw a solid box using selected colours and line width"},
    {Qt::CrossCursor, "Ellipse", "&Ellipse", "Ellipse", "Oval", "Draw a oval using line width and colour"},
    {Qt::CrossCursor, "Solid Ellipse", "S&olid Ellipse", "Solid Ellipse", "SOval",
     "Draw a solid oval using selected colours and line width"},
    {Qt::PointingHandCursor, "Area Fill", "Area &Fill", "Area Fill", "Fill", "Click to replace that colour area with current forecolour"},
    {Qt::CrossCursor, "Air Brush", "&Air Brush", "Air Brush", "Air", "Click and drag to \"Spray\" with current forecolour"},
    {Qt::CrossCursor, "Clone", "&Clone", "Clone", "Clone", "Use Shift Key to adjust position of source"},
};

struct FillRow {
  const char* key;
  int value;
};
const FillRow kFillStyles[] = {{"Solid", 0}, {"||", 3}, {"=", 2}, {"//", 4}, {"\\\\", 5}, {"+", 6}, {"x", 7}};

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

// The drawing colours: the frame the drawing colour, inside the fill colour in the fill style.
class ColourIndicator : public QWidget {
 public:
  ColourIndicator(PicEdTools& tools, QWidget* parent) : QWidget(parent), tools_(tools) {
    setToolTip(QStringLiteral("Drawing Colours"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    constexpr int line = 3;
    const PicEdState& ed = tools_.form.ed;
    // A wide pen is centred on the edge, so the box is drawn inwards: in a 30 pixel widget it
    // starts at 1 and is 27 wide, and the 3 pixel line just reaches the border.
    const QRect box(line / 2, line / 2, width() - line, height() - line);
    p.fillRect(box, fillBrush(tools_.fillStyle, ed.fillColour));
    p.setPen(QPen(QColor(pixelOf(ed.foreColour)), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
  }

 private:
  PicEdTools& tools_;
};

}  // namespace

// ---- palette cell

PalCell::PalCell(PicEdTools& tools, int index, QWidget* parent) : QFrame(parent), tools_(tools), index_(index) {
  setObjectName(QStringLiteral("PalCol"));
  setToolTip(QStringLiteral("LeftClick - DrawColour RightClick-FillColour"));
  setLineWidth(2);
  setMarked(false);
}

void PalCell::setColour(uint32_t colour) {
  // Keeps the low 24 bits, so a value with an alpha byte such as 0xFF102030 is stored as 0x102030.
  colour_ = colour & 0xFFFFFFu;
  update();
}

void PalCell::setMarked(bool marked) {
  marked_ = marked;
  setFrameStyle(QFrame::Panel | (marked ? QFrame::Sunken : QFrame::Raised));
}

void PalCell::paintEvent(QPaintEvent* event) {
  {
    // The inner block ends this painter before QFrame::paintEvent opens its own on the same
    // widget; the frame is then drawn over the colour.
    QPainter p(this);
    p.fillRect(rect(), QColor(pixelOf(colour_)));
  }
  QFrame::paintEvent(event);
}

void PalCell::mousePressEvent(QMouseEvent* event) {
  pressAt_ = event->position().toPoint();
  // x counts from 1 here, so a press always may start a drag.
  tools_.PalCol_MouseDown(index_, event->buttons(), float(pressAt_.x() + 1));
}

void PalCell::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) ||
      (event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  // A press that moves less than the platform's drag distance stays a click. The drag object must
  // be on the heap, since Qt disposes of it after the drop, and it takes ownership of the mime
  // data.
  auto* drag = new QDrag(this);
  auto* data = new QMimeData;
  data->setData(kPalCellMime, QByteArray::number(index_));
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

void PalCell::mouseReleaseEvent(QMouseEvent*) {
  // Focus goes back to the canvas so that the next key reaches the current tool.
  if (tools_.form.PicEd) tools_.form.PicEd->setFocus();
}

void PalCell::mouseDoubleClickEvent(QMouseEvent*) { tools_.PalCol_DblClick(index_); }

// ---- text box

TextBox::TextBox(PicEdTools& tools, QWidget* canvas) : QWidget(canvas), tools_(tools) {
  setObjectName(QStringLiteral("TextPic"));
  // The box only displays typedText. Keys must keep going to the canvas, which passes them to
  // PicEd_KeyPress, so the box never takes the focus.
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  hide();
}

void TextBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  QFont f = font();
  // The font is made afresh from the master font and the form's displayScale on each paint, so a
  // change of font or view shows without any further bookkeeping.
  copyScaledFont(f, tools_.form.ed.font, tools_.form.displayScale);
  p.setFont(f);
  p.setPen(QColor(pixelOf(tools_.form.ed.foreColour)));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tools_.typedText);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) tools_.showTextPopup(event->globalPosition().toPoint());
}

// ---- tools

PicEdTools::PicEdTools(FormPicEd& f) : QObject(&f), form(f) {
  rng_.seed(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  CloneSrc = QRectF(0, 0, 40, 40);
  CloneDst = QRectF(40, 40, 40, 40);
}

// Creates the tool row and palette row and inserts them above the canvas, then the text box and
// menus. The closing mnuTool_Click touches the slider, buttons, menu items and text box, so it has
// to come last.
void PicEdTools::build(QVBoxLayout* layout, QMenuBar* menuBar, QMenu* edit) {
  auto* top = new QWidget(&form);
  top->setObjectName(QStringLiteral("PicTool"));
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  PicCol = new ColourIndicator(*this, top);
  PicCol->setObjectName(QStringLiteral("PicCol"));
  PicCol->setFixedSize(30, 30);
  row->addWidget(PicCol);
  // The slider's box keeps its place while the slider is hidden.
  auto* picsize = new QWidget(top);
  picsize->setObjectName(QStringLiteral("Picsize"));
  picsize->setFixedWidth(160);
  auto* sliderBox = new QHBoxLayout(picsize);
  sliderBox->setContentsMargins(0, 0, 0, 0);
  Slider1 = new QSlider(Qt::Horizontal, picsize);
  Slider1->setObjectName(QStringLiteral("Slider1"));
  Slider1->setRange(1, 50);
  Slider1->setSingleStep(1);
  Slider1->setPageStep(5);
  sliderBox->addWidget(Slider1);
  row->addWidget(picsize);
  Toolbar1 = new QToolBar(top);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  row->addWidget(Toolbar1, 8);
  layout->insertWidget(0, top);
  addToolbar();
  addPaletteRow();
  layout->insertWidget(1, PicPallette);
  TextPic = new TextBox(*this, form.PicEd);
  addMenus(menuBar, edit);
  connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
  setPaletteColours(initialPalette(uint32_t(std::chrono::system_clock::now().time_since_epoch().count())));
  // The first cell becomes black and carries the mark whatever palette was set just before.
  PalCol[0]->setColour(0);
  PalCol[0]->setMarked(true);
  mnuTool_Click(Select);
}

// The tool buttons form an exclusive group, and so do the two selection shapes, so checking one
// clears the others. The handlers give the focus back to the canvas, because a shape, move or
// letter typed next is meant for it.
void PicEdTools::addToolbar() {
  auto* group = new QActionGroup(this);
  for (int i = 0; i < 11; ++i) {
    QAction* a = Toolbar1->addAction(QLatin1String(kTools[i].button));
    a->setToolTip(QLatin1String(kTools[i].tooltip));
    a->setObjectName(QLatin1String(kTools[i].name));
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, i] {
      mnuTool_Click(i);
      if (form.PicEd) form.PicEd->setFocus();
    });
    toolButton[i] = a;
  }
  Toolbar1->addSeparator();
  auto* clip = new QActionGroup(this);
  clipRectangle = Toolbar1->addAction(QStringLiteral("Rect"));
  clipRectangle->setToolTip(QStringLiteral("Rectangular Selection"));
  clipEllipse = Toolbar1->addAction(QStringLiteral("Oval"));
  clipEllipse->setToolTip(QStringLiteral("Elliptical Selection "));
  for (QAction* a : {clipRectangle, clipEllipse}) {
    a->setCheckable(true);
    clip->addAction(a);
  }
  clipRectangle->setChecked(true);
  connect(clipRectangle, &QAction::triggered, this, [this] {
    form.ed.selection.shape = SelectRect::Rectangle;
    form.PicEd->update();
    form.PicEd->setFocus();
  });
  connect(clipEllipse, &QAction::triggered, this, [this] {
    form.ed.selection.shape = SelectRect::Oval;
    form.PicEd->update();
    form.PicEd->setFocus();
  });
  Toolbar1->addSeparator();
  fontButton = Toolbar1->addAction(QStringLiteral("Font"));
  fontButton->setToolTip(QStringLiteral("Change Font"));
  connect(fontButton, &QAction::triggered, this, [this] { mnuFontSettings_Click(); });
  italicButton = Toolbar1->addAction(QStringLiteral("I"));
  italicButton->setToolTip(QStringLiteral("Italic"));
  boldButton = Toolbar1->addAction(QStringLiteral("B"));
  boldButton->setToolTip(QStringLiteral("Bold"));
  for (QAction* a : {italicButton, boldButton}) a->setCheckable(true);
  // The two style buttons write straight to the master font, so they affect text still being typed
  // as well as text placed later.
  connect(italicButton, &QAction::toggled, this, [this](bool on) {
    form.ed.font.setItalic(on);
    form.PicEd->setFocus();
  });
  connect(boldButton, &QAction::toggled, this, [this](bool on) {
    form.ed.font.setBold(on);
    form.PicEd->setFocus();
  });
  Toolbar1->addSeparator();
  auto* styles = new QMenu(&form);
  for (const FillRow& r : kFillStyles) {
    // The table's entry holds two backslash characters, which become one for the menu.
    // Toolbar1_ButtonMenuClick applies the same replacement, and the two must agree or that style
    // is never found.
    const QString key = QString::fromLatin1(r.key).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    styles->addAction(key, this, [this, key] { Toolbar1_ButtonMenuClick(key); });
  }
  fillStyleButton = Toolbar1->addAction(QStringLiteral("Fill Style"));
  fillStyleButton->setToolTip(QStringLiteral("Fill Style"));
  fillStyleButton->setMenu(styles);
  // The button has no action of its own, so a plain click opens the list of styles.
  if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(fillStyleButton)))
    b->setPopupMode(QToolButton::InstantPopup);
}

void PicEdTools::addPaletteRow() {
  PicPallette = new QWidget(&form);
  PicPallette->setObjectName(QStringLiteral("PicPallette"));
  PicPallette->setToolTip(QStringLiteral("LeftClick - DrawColour RightClick-FillColour"));
  auto* row = new QHBoxLayout(PicPallette);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (int i = 0; i < kPaletteCells; ++i) {
    PalCol[i] = new PalCell(*this, i, PicPallette);
    PalCol[i]->setMinimumSize(12, 24);
    // The equal stretch shares the window's width evenly among the cells, down to 12 pixels each.
    row->addWidget(PalCol[i], 1);
  }
}

void PicEdTools::addMenus(QMenuBar* menuBar, QMenu* edit) {
  edit->addSeparator();
  // Copy and Cut share one function, told apart by the second argument, 0 or 1. The dw:: picks the
  // free function over the action member of the same name.
  mnuEditCopy = edit->addAction(QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                                [this] { dw::mnuEditCopy(form.ed, 0); });
  mnuEditCut = edit->addAction(QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), this,
                               [this] { dw::mnuEditCopy(form.ed, 1); });
  mnuEditPaste = edit->addAction(QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), this,
                                 [this] { dw::mnuEditPaste(form.ed); });
  edit->addSeparator();
  mnuEditRemSel = edit->addAction(QStringLiteral("Remove Selection"), this, [this] {
    dw::mnuEditRemSel(form.ed);
    form.PicEd->update();
  });
  edit->addSeparator();
  mnuEditPasteSpecials = edit->addMenu(QStringLiteral("&Merge"));
  mnuEditPasteSpecials->addAction(QStringLiteral("Merge"), this, [this] { mnuPasteMerge(form.ed); });
  const char* const ops[] = {"OR Merge", "AND Merge", "XOR Merge"};
  for (int i = 0; i < 3; ++i)
    mnuEditPasteSpecials->addAction(QLatin1String(ops[i]), this, [this, i] { mnuPasteSpec(form.ed, i); });
  edit->addSeparator();
  mnuEditClear = edit->addAction(QStringLiteral("C&lear"), this, [this] { dw::mnuEditClear(form.ed); });
  connect(edit, &QMenu::aboutToShow, this, [this] { mnuEdit_Opening(); });

  // Drawing Tools and Font stand before Transform, Palette before Help.
  QAction* transform = form.mnuTransformation ? form.mnuTransformation->menuAction() : nullptr;
  // The last menu is taken to be Help, which holds because FormPicEd::buildMenus adds Help at the
  // end and runs first.
  QAction* help = menuBar->actions().isEmpty() ? nullptr : menuBar->actions().last();
  const auto menuBefore = [menuBar](QAction* before, const QString& title) {
    auto* m = new QMenu(title, menuBar);
    menuBar->insertMenu(before, m);
    return m;
  };
  QMenu* tools = menuBefore(transform, QStringLiteral("&Drawing Tools"));
  tools->setObjectName(QStringLiteral("mnuTools"));
  for (int i = 0; i < 11; ++i) {
    mnuTool[i] = tools->addAction(QLatin1String(kTools[i].caption), this, [this, i] { mnuTool_Click(i); });
    mnuTool[i]->setCheckable(true);
  }
  // Inserted before Transform like Drawing Tools a moment ago, so it lands between the two.
  QMenu* font = menuBefore(transform, QStringLiteral("Font"));
  font->addAction(QStringLiteral("Font Settings"), this, [this] { mnuFontSettings_Click(); });
  font->addAction(QStringLiteral("Select Special Character"), this, [this] { mnuFontSpecChar_Click(); });
  QMenu* palette = menuBefore(help, QStringLiteral("Palette"));
  QMenu* load = palette->addMenu(QStringLiteral("Load"));
  const char* const palettes[] = {"VGA+", "GrayScale", "Last Used"};
  for (int i = 0; i < 3; ++i) load->addAction(QLatin1String(palettes[i]), this, [this, i] { mnuLoadPalette_Click(i); });
  palette->addAction(QStringLiteral("&Open"), this, [this] { mnuPaletteOpen_Click(); });
  palette->addAction(QStringLiteral("&Save"), this, [this] { mnuPaletteSave_Click(); });
}

void PicEdTools::mnuEdit_Opening() {
  // getPreview hides the canvas when there is no master picture, so a hidden canvas stands for
  // having nothing to paste into.
  const bool picture = form.PicEd && !form.PicEd->isHidden();
  const bool canPaste = picture && clipboardHasPicture();
  mnuEditPaste->setEnabled(canPaste);
  mnuEditPasteSpecials->setEnabled(canPaste);
  mnuEditRemSel->setEnabled(form.ed.selection.visible);
}

// ---- tool choice

void PicEdTools::hideOverlays() {
  TextPic->hide();
  // Each change of tool drops the selection, so it does not carry over from the Select tool to a
  // drawing tool.
  hideSelection(form.ed);
  CloneVisible = BrushWVisible = ABVisible = Shape1Visible = Line1Visible = false;
  Slider1->hide();
  form.PicEd->update();
}

// Makes a tool current: clears the old tool's outlines, shows the toolbar buttons that apply,
// updates menu, cursor and hint, and sets the slider from the tool's stored size. An index outside
// 0 to 10 means Select.
void PicEdTools::mnuTool_Click(int index) {
  if (index < 0 || index > 10) index = Select;
  hideOverlays();
  clipRectangle->setVisible(index == Select);
  clipEllipse->setVisible(index == Select);
  fontButton->setVisible(index == Text);
  italicButton->setVisible(index == Text);
  boldButton->setVisible(index == Text);
  fillStyleButton->setVisible(index == SolidBox || index == SolidEllipse || index == AreaFill);
  for (int i = 0; i < 11; ++i) mnuTool[i]->setChecked(i == index);
  toolIndex = index;
  form.currentTool = QLatin1String(kTools[index].name);
  form.PicEd->setCursor(kTools[index].cursor);
  form.ed.setStatus(2, QLatin1String(kTools[index].hint));
  // setChecked does not emit triggered, so the button does not call back into this method.
  toolButton[index]->setChecked(true);
  // Signals are held back while the slider is set, and Slider1_Change is called once at the end,
  // which also covers a value that happens to stay the same.
  const QSignalBlocker block(Slider1);
  // A width beyond the slider's 50 is cut: 80 becomes 50, and for the tools drawing with it
  // Slider1_Change then stores 50 as the new width.
  const int widthValue = std::min(form.ed.drawWidth, Slider1->maximum());
  switch (index) {
    case Freehand:
    case Line:
      Slider1->show();
      Slider1->setValue(widthValue);
      BrushW.setSize(QSizeF(form.ed.drawWidth, form.ed.drawWidth));
      BrushWVisible = true;
      break;
    case Box:
    case SolidBox:
    case Ellipse:
    case SolidEllipse:
      Shape1Oval = index == Ellipse || index == SolidEllipse;
      Slider1->show();
      Slider1->setValue(widthValue);
      break;
    case AirBrush:
      Slider1->show();
      // The slider holds the radius less 1, so a radius of 10 shows as 9 and Slider1_Change turns
      // it back into 10. A radius outside 2 to 50 leaves the slider alone and is replaced from its
      // value.
      if (airBrushRadius >= 2 && airBrushRadius <= Slider1->maximum()) Slider1->setValue(airBrushRadius - 1);
      AB.setSize(QSizeF(2 * airBrushRadius, 2 * airBrushRadius));
      ABVisible = true;
      break;
    case Clone: {
      CloneVisible = true;
      const double w = CloneSrc.width();
      // The slider is half the circle's width: 40 gives 20. Widths under 2 or over 100 are held to
      // the ends, 1 and 50.
      Slider1->setValue(w < 2 ? 1 : w > 2 * Slider1->maximum() ? Slider1->maximum() : roundEven(w / 2));
      const QImage& m = form.ed.PictHidden;
      CloneSrc.moveTopLeft(QPointF(m.width() / 2.0, m.height() / 2.0));
      // The distance between source and target is what lasts: Slider1_Change below moves both
      // circles but keeps that offset, one circle width right and down.
      CloneDst.moveTopLeft(CloneSrc.topLeft() + QPointF(w, w));
      Slider1->show();
      break;
    }
    default: break;
  }
  Slider1_Change();
  // build calls this during construction, when the window cannot take the focus yet.
  if (form.windowActive && form.PicEd) form.PicEd->setFocus();
}

// Turns the slider's value into the current tool's size and repaints its outline. Tools without a
// size only cause the repaint.
void PicEdTools::Slider1_Change() {
  const int v = Slider1->value();
  switch (toolIndex) {
    case Line:
    case Freehand:
    case Box:
    case SolidBox:
    case Ellipse:
    case SolidEllipse:
      form.ed.drawWidth = v;
      BrushW = QRectF(0, 0, v, v);
      break;
    case AirBrush:
      airBrushRadius = v + 1;
      AB = QRectF(0, 0, 2 * airBrushRadius, 2 * airBrushRadius);
      break;
    case Clone: {
      const QPointF d = CloneDst.topLeft() - CloneSrc.topLeft();
      CloneDst = QRectF(0, 0, 2 * v, 2 * v);
      // The target restarts at 0, 0 and the source keeps its offset from it: with the source at
      // 100, 100, the target at 140, 140 and a value of 25, the source goes to -40, -40 and both
      // are 50 wide. The next mouse move brings them to the pointer.
      CloneSrc = QRectF(-d.x(), -d.y(), 2 * v, 2 * v);
      break;
    }
    default: break;
  }
  form.PicEd->update();
}

void PicEdTools::Toolbar1_ButtonMenuClick(const QString& key) {
  for (const FillRow& r : kFillStyles)
    if (QString::fromLatin1(r.key).replace(QStringLiteral("\\\\"), QStringLiteral("\\")) == key) {
      // fillStyle is the user's choice and masterFillStyle the one in force, which a mouse press
      // may change for a while; choosing a style sets both.
      fillStyle = r.value;
      form.ed.masterFillStyle = r.value;
    }
  showDrawingColours();
}

// ---- canvas mapping

QRect PicEdTools::toCanvas(const QRectF& m) const {
  const QImage& master = form.ed.PictHidden;
  const QRect inside = form.PicEd->contentsRect();
  if (master.isNull()) return {};
  const double sx = double(inside.width()) / master.width(), sy = double(inside.height()) / master.height();
  // Rounds outwards so that the canvas area covers every pixel the picture area touches. At half
  // scale with an inside left of 2, picture x 5 to 8 maps to 4.5 to 6 and becomes 4 to 6.
  return QRect(QPoint(int(std::floor(inside.left() + m.left() * sx)), int(std::floor(inside.top() + m.top() * sy))),
               QPoint(int(std::ceil(inside.left() + m.right() * sx)), int(std::ceil(inside.top() + m.bottom() * sy))));
}

// Takes the area a drawing function reports as changed; an empty one needs no repaint. The 2 pixel
// margin catches edges spread by scaling.
void PicEdTools::repaintMaster(const QRect& master) {
  if (!master.isEmpty()) form.PicEd->update(toCanvas(QRectF(master)).adjusted(-2, -2, 2, 2));
}

// Called from the canvas's paintEvent after the picture is drawn. White drawn with XOR inverts
// what lies below, so outlines stay visible on any colour, and save and restore leave the painter
// as the caller had it.
void PicEdTools::paintOverlays(QPainter& p) {
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::NoBrush);
  auto outline = [&](const QRectF& r, bool oval) {
    const QRect c = toCanvas(r);
    // One pixel is taken off because the outline extends one past the given size; the minimum of 1
    // keeps tiny shapes visible.
    const QRect box(c.topLeft(), QSize(std::max(1, c.width() - 1), std::max(1, c.height() - 1)));
    if (oval)
      p.drawEllipse(box);
    else
      p.drawRect(box);
  };
  if (Shape1Visible) outline(Shape1, Shape1Oval);
  if (BrushWVisible) outline(BrushW, true);
  if (ABVisible) outline(AB, true);
  if (CloneVisible) {
    outline(CloneSrc, true);
    outline(CloneDst, true);
  }
  if (Line1Visible) {
    const QRect a = toCanvas(QRectF(Line1a, QSizeF(0, 0))), b = toCanvas(QRectF(Line1b, QSizeF(0, 0)));
    p.drawLine(a.topLeft(), b.topLeft());
  }
  p.restore();
}

// ---- mouse

void PicEdTools::PicEd_MouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float X, float Y) {
  PicEdState& ed = form.ed;
  // Recorded for any button and before the tool acts, because Freehand draws its first segment
  // from this point.
  lastX = X;
  lastY = Y;
  if (!(button & Qt::LeftButton)) return;
  switch (toolIndex) {
    case Select: {
      SelectRect& s = ed.selection;
      // A press fixes the corner only; the size follows from the moves and is checked on release.
      s.left = roundEven(X);
      s.top = roundEven(Y);
      s.visible = true;
      form.PicEd->update();
      break;
    }
    case Box:
    case SolidBox:
    case Ellipse:
    case SolidEllipse:
      Shape1.moveTopLeft(QPointF(X, Y));
      Shape1Visible = true;
      // The hollow shapes need a transparent fill, so the style in force is switched for this drag
      // and PicEd_MouseUp puts the chosen one back.
      ed.masterFillStyle = (toolIndex == SolidBox || toolIndex == SolidEllipse) ? fillStyle : kFillTransparent;
      form.PicEd->update();
      break;
    case Text:
      if (TextPic->isVisible()) {
        // The click marks the box's bottom left corner, hence the text height is subtracted. A box
        // already showing is moved with its size unchanged.
        TextPicRect.moveTopLeft(QPointF(X, Y - textHeight(ed.font)));
        placeTextBox();
      } else {
        positionTextBox(X, Y);
      }
      textPlaced = true;
      TextPic->show();
      break;
    case Line:
      Line1a = Line1b = QPointF(X, Y);
      Line1Visible = true;
      // Tools that alter pixels during the drag, and Line, take the undo snapshot at the press, so
      // one Undo reverts the whole stroke. Boxes and ellipses take it on release, just before they
      // are drawn.
      getUndo(ed, false);
      break;
    case Freehand: getUndo(ed, false); break;
    case AreaFill:
      getUndo(ed, false);
      ed.masterFillStyle = fillStyle;
      areaFill(ed.PictHidden, QPoint(roundEven(X), roundEven(Y)), ed.fillColour, ed.masterFillStyle);
      form.getPreview(true);
      break;
    case AirBrush:
      getUndo(ed, false);
      rng_.seed(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
      repaintMaster(airBrush(ed, X, Y, airBrushRadius, 0.1f, rng_));
      break;
    case Clone:
      getUndo(ed, false);
      repaintMaster(cloneStroke(ed, CloneSrc, CloneDst, X, Y));
      break;
    default: break;
  }
  Q_UNUSED(shift);
}

// Runs for moves without a button too: the first half moves the outlines, the second draws or
// stretches while the left button is held.
void PicEdTools::PicEd_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float X, float Y) {
  PicEdState& ed = form.ed;
  // An indicator that jumps repaints where it was and where it is, not what lies between.
  auto repaintAround = [&](const QRectF& r) { form.PicEd->update(toCanvas(r).adjusted(-2, -2, 2, 2)); };
  auto follow = [&](QRectF& r) {
    repaintAround(r);
    r.moveTopLeft(QPointF(X - r.width() / 2, Y - r.height() / 2));
    repaintAround(r);
  };
  if (toolIndex == Freehand || toolIndex == Line) follow(BrushW);
  if (toolIndex == AirBrush) follow(AB);
  if (toolIndex == Clone) {
    // The offset is read before the target moves. With the source at 100, 100 and the target at
    // 140, 140, moving the target to 150, 140 takes the source to 110, 100; with Shift held the
    // source stays and the offset becomes 50, 40.
    const QPointF d = CloneDst.topLeft() - CloneSrc.topLeft();
    repaintAround(CloneSrc);
    follow(CloneDst);
    if (!(shift & Qt::ShiftModifier)) CloneSrc.moveTopLeft(CloneDst.topLeft() - d);
    repaintAround(CloneSrc);
  }
  if (button & Qt::LeftButton) {
    switch (toolIndex) {
      case Select: {
        SelectRect& s = ed.selection;
        // The selection grows right and down from its corner. With left at 100, x 150 gives a
        // width of 50, and going on to x 90 leaves it at 50.
        if (roundEven(X) > s.left) s.width = roundEven(X) - s.left;
        if (roundEven(Y) > s.top) s.height = roundEven(Y) - s.top;
        form.PicEd->update();
        break;
      }
      case Box:
      case SolidBox:
      case Ellipse:
      case SolidEllipse: {
        // The old place is noted before the change, and the union of old and new is repainted;
        // otherwise the previous outline would stay on the screen.
        const QRect before = toCanvas(Shape1);
        if (X > Shape1.left()) Shape1.setWidth(X - Shape1.left());
        if (Y > Shape1.top()) Shape1.setHeight(Y - Shape1.top());
        form.PicEd->update(before.united(toCanvas(Shape1)).adjusted(-2, -2, 2, 2));
        break;
      }
      case Line: {
        // A line may run left or up, which gives a rectangle of negative size, so it is normalised
        // before mapping.
        const QRect before = toCanvas(QRectF(Line1a, Line1b).normalized());
        Line1b = QPointF(X, Y);
        form.PicEd->update(before.united(toCanvas(QRectF(Line1a, Line1b).normalized())).adjusted(-2, -2, 2, 2));
        break;
      }
      case Freehand: repaintMaster(drawLine(ed, QPointF(lastX, lastY), QPointF(X, Y))); break;
      case AirBrush:
        rng_.seed(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
        repaintMaster(airBrush(ed, X, Y, airBrushRadius, 0.005f, rng_));
        break;
      case Clone: repaintMaster(cloneStroke(ed, CloneSrc, CloneDst, X, Y)); break;
      default: break;
    }
  }
  // Updated after the drawing, so that each freehand segment starts where the previous one ended.
  lastX = X;
  lastY = Y;
}

void PicEdTools::PicEd_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, float X, float Y) {
  if (button != Qt::LeftButton) return;
  PicEdState& ed = form.ed;
  switch (toolIndex) {
    case Select: {
      SelectRect& s = ed.selection;
      if (s.width < 2 || s.height < 2) s.visible = false;
      const int W = ed.PictHidden.width(), H = ed.PictHidden.height();
      // Trims a selection dragged past the edge: on a picture 872 wide, left 800 and width 100
      // become width 72. One that begins beyond the edge ends with no width and is hidden.
      if (s.left + s.width > W) s.width = W - s.left;
      if (s.top + s.height > H) s.height = H - s.top;
      if (s.width < 1 || s.height < 1 || s.left < 0 || s.top < 0) s.visible = false;
      // Choosing an area changes no pixels, so this returns before the full preview below.
      form.PicEd->update();
      return;
    }
    case Text: form.PicEd->setFocus(); return;
    case Line:
      Line1b = QPointF(X, Y);
      Line1Visible = false;
      drawLine(ed, Line1a, Line1b);
      break;
    case Freehand: drawLine(ed, QPointF(lastX, lastY), QPointF(X, Y)); break;
    case Box:
    case SolidBox:
    case Ellipse:
    case SolidEllipse:
      getUndo(ed, false);
      drawShape(ed, Shape1, toolIndex == Ellipse || toolIndex == SolidEllipse);
      Shape1Visible = false;
      break;
    default: break;
  }
  // The area fill was drawn and displayed at the press already.
  if (toolIndex != AreaFill) form.getPreview(true);
  ed.masterFillStyle = fillStyle;
  form.PicEd->setFocus();
}

// True means the key was used up. False lets PicEdCanvas::keyPressEvent offer it as typed text or
// pass it to the window.
bool PicEdTools::PicEd_KeyDown(int key, Qt::KeyboardModifiers shift) {
  const QImage& m = form.ed.PictHidden;
  const float W = float(m.width()), H = float(m.height());
  const bool withShift = shift & Qt::ShiftModifier;
  if (toolIndex == Select) {
    SelectRect& s = form.ed.selection;
    if (!s.visible) return false;
    // The selection is kept in whole pixels, so a floating copy is moved and rounded back, and
    // only when the key did something.
    QRectF r(s.left, s.top, s.width, s.height);
    if (!nudgeObject(r, key, withShift, true, W, H)) return false;
    s.left = roundEven(r.left());
    s.top = roundEven(r.top());
    s.width = roundEven(r.width());
    s.height = roundEven(r.height());
    form.PicEd->update();
    return true;
  }
  if (toolIndex == Text) {
    if (!nudgeObject(TextPicRect, key, withShift, false, W, H)) return false;
    placeTextBox();
    return true;
  }
  if (toolIndex == Clone) {
    const QRect before = toCanvas(CloneSrc);
    if (!nudgeObject(CloneSrc, key, withShift, false, W, H)) return false;
    form.PicEd->update(before.united(toCanvas(CloneSrc)).adjusted(-2, -2, 2, 2));
    return true;
  }
  return false;
}

// Dropping a cell on the picture takes the colour under the pointer into the cell; the picture is
// not painted. A drop outside the picture or with a bad index is ignored, and the drawing colours
// stay until a cell is pressed.
void PicEdTools::PicEd_DragDrop(int cell, float X, float Y) {
  const QImage& m = form.ed.PictHidden;
  const QPoint at(roundEven(X), roundEven(Y));
  if (cell < 0 || cell >= kPaletteCells || m.isNull() || !m.rect().contains(at)) return;
  PalCol[cell]->setColour(colourValueOf(m.pixel(at)));
}

// ---- palette

void PicEdTools::PalCol_MouseDown(int index, Qt::MouseButtons button, float x) {
  if (index < 0 || index >= kPaletteCells) return;
  for (PalCell* c : PalCol) c->setMarked(false);
  PalCol[index]->setMarked(true);
  // A press with the left button sets the drawing colour and any other press the fill colour; both
  // move the mark to this cell.
  if (button & Qt::LeftButton)
    form.ed.foreColour = PalCol[index]->colour();
  else
    form.ed.fillColour = PalCol[index]->colour();
  showDrawingColours();
  Q_UNUSED(x);  // a drag starts when the pressed cell is moved (PalCell)
}

void PicEdTools::PalCol_DblClick(int index) {
  if (index < 0 || index >= kPaletteCells) return;
  // A cancelled choice leaves the cell alone. The drawing colour keeps what the first press gave
  // it until the cell is pressed again.
  if (const auto colour = pickColour(PalCol[index]->colour())) PalCol[index]->setColour(*colour);
  form.PicEd->setFocus();
}

void PicEdTools::showDrawingColours() {
  if (PicCol) PicCol->update();
  if (TextPic) TextPic->update();
}

PaletteColours PicEdTools::paletteColours() const {
  PaletteColours c{};
  for (int i = 0; i < kPaletteCells; ++i) c[i] = PalCol[i]->colour();
  return c;
}

void PicEdTools::setPaletteColours(const PaletteColours& colours) {
  for (int i = 0; i < kPaletteCells; ++i) PalCol[i]->setColour(colours[i]);
}

void PicEdTools::mnuLoadPalette_Click(int index) {
  setPaletteColours(builtInPalette(index, paletteColours()));
  reapplyMarkedCell();
}

// A new palette changes the cells but not the drawing colour, so the marked cell is pressed again
// in code. It counts as a left press, so the drawing colour is set even if the mark came from a
// right click.
void PicEdTools::reapplyMarkedCell() {
  for (int i = 0; i < kPaletteCells; ++i)
    if (PalCol[i]->marked()) PalCol_MouseDown(i, Qt::LeftButton, -1);
  showDrawingColours();
}

FileDialogRequest PicEdTools::paletteRequest(const QString& title) const {
  FileDialogRequest request;
  request.title = title;
  request.folder = paletteFolder();
  request.filter = paletteFileFilter();
  return request;
}

bool PicEdTools::loadPaletteFile() {
  const FileDialogRequest request = paletteRequest(QStringLiteral("Open Palette"));
  const auto name = askFileName([&] { return openFileDialog(request); });
  if (!name) return false;
  // The file is read into a copy, so one that fails to load leaves the cells unchanged.
  PaletteColours colours = paletteColours();
  QString error;
  if (!readPaletteFile(*name, colours, &error)) {
    msgBox(error + QStringLiteral("\n") + *name, vbExclamation, QStringLiteral("Open Palette"));
    return false;
  }
  setPaletteColours(colours);
  return true;
}

void PicEdTools::mnuPaletteOpen_Click() {
  if (loadPaletteFile()) reapplyMarkedCell();
}

void PicEdTools::mnuPaletteSave_Click() {
  FileDialogRequest request = paletteRequest(QStringLiteral("Save Palette"));
  request.fileName = QStringLiteral("*.dib");
  request.defaultSuffix = QStringLiteral("dib");
  const auto name = askFileName([&] { return saveFileDialog(request); });
  if (!name) return;
  QString error;
  if (!writePaletteFile(*name, paletteColours(), &error))
    msgBox(QStringLiteral("The palette could not be saved to ") + *name + QStringLiteral(":\n") + error, vbExclamation,
           QStringLiteral("Save Palette"));
}

void PicEdTools::unload() {
  // The palette is kept for a later session of the editor; the test covers tools whose cells were
  // never built.
  if (PalCol[0]) storePaletteColours(paletteColours());
}

// ---- text

void PicEdTools::placeTextBox() {
  if (!TextPic) return;
  TextPic->setGeometry(toCanvas(TextPicRect));
  TextPic->update();
}

// Sizes the box for the typed text plus three wide letters, so an empty box is still visible. Y is
// the bottom edge.
void PicEdTools::positionTextBox(float X, float Y) {
  const float h = textHeight(form.ed.font);
  const float w = textWidth(form.ed.font, typedText + QStringLiteral("WWW"));
  TextPicRect = QRectF(X, Y - h, w, h);
  placeTextBox();
}

// Refits the box to the text after each key while its top left corner, where the text will be
// drawn, stays put.
void PicEdTools::redrawTextBox() {
  TextPicRect.setWidth(textWidth(form.ed.font, typedText + u' '));
  TextPicRect.setHeight(textHeight(form.ed.font));
  placeTextBox();
}

bool PicEdTools::PicEd_KeyPress(int code, const QString& text) {
  if (toolIndex != Text) return false;
  // Keys that arrive while text is being committed are swallowed, so they cannot alter the text
  // half way.
  if (textBusy_) return true;
  if (TextPic->isHidden()) {
    // A box never placed starts at the picture's top-left corner.
    if (!textPlaced) {
      // Passing the text height as Y puts the box's top at 0, since positionTextBox subtracts the
      // same height.
      positionTextBox(0, textHeight(form.ed.font));
      textPlaced = true;
    }
    TextPic->show();
  }
  switch (code) {
    // Nothing is typed for 0; mnuTextPicPaste_Click uses it to show and refit the box after
    // changing typedText.
    case 0: break;
    case 8:
      if (!typedText.isEmpty()) typedText.chop(1);
      break;
    case 13: commitText(); return true;
    case 27:
      // Escape discards the text but not the place, so the next key opens the box where it was.
      typedText.clear();
      TextPic->hide();
      return true;
    default: typedText += text; break;
  }
  redrawTextBox();
  return true;
}

// Draws the typed text into the master picture at the box's corner and starts afresh. The box is
// hidden first and the text cleared only after drawing, and textBusy_ blocks a second commit while
// this one runs.
void PicEdTools::commitText() {
  if (textBusy_) return;
  textBusy_ = true;
  form.ed.setStatus(2, QStringLiteral("Committing text..."));
  TextPic->hide();
  dw::commitText(form.ed, typedText, TextPicRect.topLeft());
  form.getPreview(true);
  typedText.clear();
  form.PicEd->setFocus();
  form.ed.setStatus(2, QString());
  textBusy_ = false;
}

void PicEdTools::showTextPopup(const QPoint& globalPos) {
  QMenu menu;
  const QClipboard* clip = QGuiApplication::clipboard();
  QAction* paste = menu.addAction(QStringLiteral("Paste"), this, [this] { mnuTextPicPaste_Click(0); });
  paste->setEnabled(clip && clip->mimeData() && clip->mimeData()->hasText());
  menu.addAction(QStringLiteral("Paste Append"), this, [this] { mnuTextPicPaste_Click(1); });
  menu.exec(globalPos);
}

void PicEdTools::mnuTextPicPaste_Click(int index) {
  const QClipboard* clip = QGuiApplication::clipboard();
  const QString text = clip ? clip->text() : QString();
  // Index 0 replaces the typed text and any other index appends to it; an empty clipboard with
  // index 0 therefore clears it.
  if (index == 0)
    typedText = text;
  else
    typedText += text;
  PicEd_KeyPress(0, QString());
}

void PicEdTools::mnuFontSettings_Click() {
  // The dialog gets references to the editor state and the DBCS flag and changes them itself on
  // OK, so its result needs no handling here.
  FontSelect dialog(&form, form.ed, dbcsFont);
  dialog.exec();
}

void PicEdTools::mnuFontSpecChar_Click() { showCharMap(form.ed.fontCharSet, form.ed.font.family()); }

}  // namespace dw
