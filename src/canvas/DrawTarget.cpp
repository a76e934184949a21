#include "canvas/DrawTarget.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QThread>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "canvas/PageImage.h"
#include "platform/CharSets.h"

namespace dw {

QColor vbColor(uint32_t bgr) { return QColor(int(bgr & 255), int((bgr >> 8) & 255), int((bgr >> 16) & 255)); }

namespace {
// A text shaped once for drawing (see shapeForDrawing): its run of glyphs,
// and their boxes in font units once it has been filled as outlines.
struct ShapedText {
  QGlyphRun run;
  QList<QRectF> boxes;
};
using ShapedTexts = QHash<QString, std::optional<ShapedText>>;
std::atomic<int> g_shapedDraws{0};
}  // namespace

namespace {
// A font as the targets ask for it: its face, its pixel size in twips and
// its decorations.
struct FontKey {
  QString name;
  int twips;
  unsigned flags;
  bool operator==(const FontKey&) const = default;
};
struct FontKeyHash {
  size_t operator()(const FontKey& k) const { return qHash(k.name) ^ (size_t(k.twips) << 4) ^ k.flags; }
};
}  // namespace

// A font at one size in twips with its metrics, shared by the targets of one
// thread.
struct DrawTarget::ResolvedFont {
  QFont font;
  QFontMetricsF metrics;
  double ascent;
  double line;
  FontKey key;
  QHash<QString, double> widths;  // measured texts (bounded)
  QHash<QString, DrawTarget::TextExtent> extents;  // laid-out texts (bounded)
  // Texts drawn on the program's own thread, shaped once (bounded): empty
  // where a text is not drawn from its glyphs (see drawShaped).
  ShapedTexts shaped;
  ResolvedFont(const QFont& f, const FontKey& k)
      : font(f), metrics(f), ascent(metrics.ascent()), line(metrics.height()), key(k) {}
  double width(const QString& s) {
    auto it = widths.constFind(s);
    if (it != widths.constEnd()) return *it;
    double w = metrics.horizontalAdvance(s);
    if (widths.size() > 4096) widths.clear();
    widths.insert(s, w);
    return w;
  }
};

namespace {

// The fonts one thread has resolved. A QFont and its metrics share font
// engine data that belongs to the font cache of the thread that uses them, so
// no font is shared between threads: each thread resolves its own. Entries
// live as long as their cache: targets keep pointers into it.
struct FontCache {
  // Tells the caches apart (an ended thread's cache may be followed by one
  // at the same address).
  quint64 id;
  std::unordered_map<FontKey, std::unique_ptr<DrawTarget::ResolvedFont>, FontKeyHash> fonts;
};

FontCache& fontCache() {
  static std::atomic<quint64> nextId{1};
  thread_local FontCache* mine = nullptr;
  if (mine) return *mine;
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    // The program's own thread: never destroyed, so no font outlives the
    // application's font database at exit.
    static FontCache& appThread = *new FontCache{nextId++, {}};
    mine = &appThread;
  } else {
    // Another thread's goes with the thread.
    thread_local FontCache own{nextId++, {}};
    mine = &own;
  }
  return *mine;
}

// The font of the key in this thread's cache, made on first use.
DrawTarget::ResolvedFont& resolveFont(const FontKey& key) {
  auto& fonts = fontCache().fonts;
  auto it = fonts.find(key);
  if (it == fonts.end()) {
    const QString substitute = substituteFamily(key.name);
    QFont f(substitute.isEmpty() ? key.name : substitute);
    f.setPixelSize(key.twips);
    f.setBold(key.flags & 1);
    f.setItalic(key.flags & 2);
    f.setUnderline(key.flags & 4);
    f.setStrikeOut(key.flags & 8);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    it = fonts.emplace(key, std::make_unique<DrawTarget::ResolvedFont>(f, key)).first;
  }
  return *it->second;
}

QStringList splitLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  return t.split(u'\n');
}

Qt::PenStyle penStyleFor(int drawStyle, int width) {
  // Broken styles apply to one-pixel lines only, as with the classic pens.
  if (drawStyle == 5) return Qt::NoPen;
  if (width > 1) return Qt::SolidLine;
  switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

}  // namespace

DrawTarget::DrawTarget(Kind kind, double pageWidthTwips, double pageHeightTwips, double pixelsPerTwip,
                       double fontZoom)
    : kind_(kind),
      pageW_(pageWidthTwips),
      pageH_(pageHeightTwips),
      pxPerTwip_(pixelsPerTwip > 0 ? pixelsPerTwip : 1.0 / kScreenTwipsPerPixel),
      fontZoom_(fontZoom > 0 ? fontZoom : 1.0) {}

DrawTarget::~DrawTarget() = default;

double DrawTarget::fontTwips() const {
  double pt = Font.Size / fontZoom_;
  if (!(pt > 0)) pt = 1;  // never below 1 point, never a null or mirrored font
  return std::max(1.0, std::round(pt * 20.0));
}

const DrawTarget::ResolvedFont& DrawTarget::resolved() {
  if (resolved_ && resolvedFor_ == Font) return *resolved_;
  resolved_ = &resolveFont(FontKey{Font.Name, int(fontTwips()),
                                   unsigned(Font.Bold) | unsigned(Font.Italic) << 1 |
                                       unsigned(Font.Underline) << 2 | unsigned(Font.Strikethrough) << 3});
  resolvedFor_ = Font;
  return *resolved_;
}

double DrawTarget::lineHeight() { return resolved().line; }

DrawTarget::TextExtent DrawTarget::textExtent(const QString& text) {
  ResolvedFont& f = const_cast<ResolvedFont&>(resolved());
  auto it = f.extents.constFind(text);
  if (it != f.extents.constEnd()) return *it;
  TextExtent e{0, 0, f.line, 0, 0, f.ascent};
  QTextLayout layout(text, f.font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  bool any = false;
  double top = 0, bottom = 0, descent = 0, leftmost = 0, rightmost = 0;
  // Glyph positions are on the line's baseline at its ascent; the text is
  // drawn with its baseline at the current font's ascent below the top.
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    descent = std::max(descent, font.descent());
    const QVector<quint32> glyphs = run.glyphIndexes();
    const QVector<QPointF> at = run.positions();
    for (int i = 0; i < glyphs.size() && i < at.size(); ++i) {
      const QRectF box = font.boundingRect(glyphs[i]);
      if (box.isEmpty()) continue;
      const double y = at[i].y() - line.ascent();
      top = any ? std::min(top, y + box.top()) : y + box.top();
      bottom = any ? std::max(bottom, y + box.bottom()) : y + box.bottom();
      leftmost = any ? std::min(leftmost, at[i].x() + box.left()) : at[i].x() + box.left();
      rightmost = any ? std::max(rightmost, at[i].x() + box.right()) : at[i].x() + box.right();
      any = true;
    }
  }
  if (any) e = TextExtent{f.ascent + top, f.ascent + bottom, f.ascent + descent, leftmost, rightmost, f.ascent};
  if (f.extents.size() > 4096) f.extents.clear();
  f.extents.insert(text, e);
  return e;
}

double DrawTarget::textLineHeight(const QString& text) {
  const TextExtent e = textExtent(text);
  if (!(e.inkBottom > e.inkTop)) return e.lineBottom;  // blanks: the font's line
  return std::min(e.lineBottom, e.inkBottom + 0.3 * resolved().font.pixelSize());
}

double DrawTarget::TextWidth(const QString& text) {
  ResolvedFont& f = const_cast<ResolvedFont&>(resolved());
  if (!text.contains(u'\n') && !text.contains(u'\r')) return f.width(text);
  double w = 0;
  for (const QString& l : splitLines(text)) w = std::max(w, f.width(l));
  return w;
}

double DrawTarget::TextHeight(const QString& text) {
  const ResolvedFont& f = resolved();
  if (!text.contains(u'\n') && !text.contains(u'\r')) return f.line;
  return f.line * splitLines(text).size();
}

void DrawTarget::printLine(const QString& line, bool stayOnLine) {
  if (!line.isEmpty()) {
    double w = TextWidth(line);
    drawText(CurrentX, CurrentY, line, w, false, 0);
    if (stayOnLine) CurrentX += w;
  }
  if (!stayOnLine) {
    CurrentX = ScaleLeft();
    CurrentY += lineHeight();
  }
}

void DrawTarget::Print(const QString& text, bool stayOnLine) {
  if (!text.contains(u'\n') && !text.contains(u'\r')) {
    printLine(text, stayOnLine);
    return;
  }
  const QStringList lines = splitLines(text);
  for (int i = 0; i < lines.size(); ++i) printLine(lines[i], i + 1 < lines.size() ? false : stayOnLine);
}

void DrawTarget::APIPrint(const QString& text, bool advance) {
  if (text.isEmpty()) return;
  double w = TextWidth(text);
  drawText(CurrentX, CurrentY, text, w, true, 0);
  if (advance) CurrentX += w;
}

double DrawTarget::penTwips() const { return std::max(1, DrawWidth) / pxPerTwip_; }

void DrawTarget::Line(double x1, double y1, double x2, double y2, uint32_t color, LineMode mode,
                      bool relativeStart, bool relativeEnd) {
  if (relativeStart) {
    x1 += CurrentX;
    y1 += CurrentY;
  }
  if (relativeEnd) {
    x2 += x1;
    y2 += y1;
  }
  if (mode == LineMode::Line) {
    drawLine(x1, y1, x2, y2, color);
  } else if (mode == LineMode::BoxFill) {
    drawBox(x1, y1, x2, y2, color, true, true, color);
  } else {
    drawBox(x1, y1, x2, y2, color, true, FillStyle != 1, FillColor);
  }
  CurrentX = x2;
  CurrentY = y2;
}

void DrawTarget::Circle(double x, double y, double radius, uint32_t color) {
  if (radius > 0) drawCircle(x, y, radius, color, FillStyle != 1, FillColor);
  CurrentX = x;
  CurrentY = y;
}

void DrawTarget::PaintPicture(const QImage& picture, double x, double y, double width, double height,
                              const QString& tag) {
  if (picture.isNull() || !(width > 0) || !(height > 0)) return;
  drawPicture(picture, x, y, width, height, tag);
}

int DrawTarget::shapedTextDrawsForTests() { return g_shapedDraws; }

bool DrawTarget::fontInstalled(const QString& name) {
  // One of the families the font database lists: a font made without
  // substitutes finds one of them under the name (its family, with the
  // foundry where the family has several), or one of another name. Asking it
  // that would look up every substitute for a name it has not got.
  return !installedSpelling(name).isEmpty();
}

void DrawTarget::PrintRotated(const QString& text, double angle) {
  if (text.isEmpty()) return;
  drawText(CurrentX, CurrentY, text, TextWidth(text), true, angle);
}

namespace {

void setupPainter(QPainter& p, double pxPerTwip) {
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.scale(pxPerTwip, pxPerTwip);
}

}  // namespace

namespace {

// The raster engine draws glyphs of up to 64 device pixels (squared, the
// font's pixel size by the painter's scale) from its glyph cache, and fills
// the outlines of larger ones: sizes clearly one side or the other, unless
// QT_MAX_CACHED_GLYPH_SIZE moves the limit.
enum class GlyphDrawing { Cached, Outlined, Unsure };
GlyphDrawing glyphDrawing(double pixelSize, const QTransform& m) {
  static const bool moved = qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE");
  const double size = pixelSize * pixelSize * std::abs(m.determinant());
  if (moved) return GlyphDrawing::Unsure;
  if (size <= 0.8 * 64 * 64) return GlyphDrawing::Cached;
  if (size >= 1.25 * 64 * 64) return GlyphDrawing::Outlined;
  return GlyphDrawing::Unsure;
}

// Whether no device pixel is touched by two of the run's glyphs drawn from
// the pen: the glyphs' outlines filled one by one then colour each pixel as
// the outlines filled at once do (the engine fills a long text's outlines in
// several passes when they overflow its working memory: one glyph needs one).
bool glyphsApart(ShapedText& text, const QTransform& m, QPointF pen) {
  const QList<quint32> glyphs = text.run.glyphIndexes();
  const QList<QPointF> at = text.run.positions();
  if (text.boxes.isEmpty()) {
    const QRawFont raw = text.run.rawFont();
    for (quint32 glyph : glyphs) text.boxes.append(raw.boundingRect(glyph));
  }
  QVarLengthArray<QRect, 64> touched;
  for (int i = 0; i < glyphs.size() && i < text.boxes.size(); ++i) {
    const QRectF& box = text.boxes[i];
    if (box.isEmpty()) continue;  // a blank: no outline
    const QRectF d = m.mapRect(box.translated(pen + at[i]));
    touched.append(QRect(QPoint(int(std::floor(d.left() - 1e-3)), int(std::floor(d.top() - 1e-3))),
                         QPoint(int(std::ceil(d.right() + 1e-3)) - 1, int(std::ceil(d.bottom() + 1e-3)) - 1)));
  }
  for (int i = 0; i < touched.size(); ++i)
    for (int j = i + 1; j < touched.size(); ++j)
      if (touched[i].intersects(touched[j])) return false;
  return true;
}

// A text as QPainter::drawText(QPointF, QString) shapes it with the painter's
// font and direction: its one run of glyphs with their places from the pen on
// the baseline. Empty for a text that does not come out as one such run (more
// than one run, right to left, decorated, offset up or down).
std::optional<ShapedText> shapeForDrawing(const QPainter& p, const QString& text) {
  QTextLayout layout(text, p.font(), p.device());
  QTextOption option;
  option.setTextDirection(p.layoutDirection());
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The run starts at the pen: no alignment moves it (a right-to-left
  // paragraph would).
  if (layout.lineCount() != 1 || line.textLength() != text.size() || line.naturalTextRect().x() != 0)
    return std::nullopt;
  const QList<QGlyphRun> runs = line.glyphRuns();
  if (runs.size() != 1) return std::nullopt;
  QGlyphRun run = runs.first();
  if (run.isRightToLeft() || run.underline() || run.overline() || run.strikeOut()) return std::nullopt;
  QList<QPointF> at = run.positions();
  if (at.size() != run.glyphIndexes().size()) return std::nullopt;
  const double baseline = line.y() + line.ascent();
  for (QPointF& q : at) {
    if (q.y() != baseline) return std::nullopt;
    q.setY(0);
  }
  run.setPositions(at);
  return ShapedText{run, {}};
}

// Draws a text as drawText draws it, from glyphs shaped the first time the
// text is drawn: month pages repeat their day numbers, week days and labels,
// and shaping takes much of drawing them. The glyphs land where drawText puts
// them, computed as it computes them (the pen's x to a 64th of a unit, then
// each glyph's place, moved by the painter's matrix), so the pixels are the
// same. Only where that holds: in a picture, on the program's own thread
// (font engines belong to a thread), scaled without turning, no decorations,
// the font engine the painter's, one run of glyphs from the pen to the right,
// glyphs clearly drawn from the glyph cache or clearly filled as outlines
// (these where no pixel has two of them). False where the caller must draw
// the text itself.
bool drawShaped(QPainter& p, ShapedTexts& shaped, QPointF at, const QString& text) {
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread() || text.isEmpty()) return false;
  // Pictures only: a PDF or a printer takes drawText's text as text, glyphs
  // as outlines.
  if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster) return false;
  // The painter's matrix is then its world matrix: no view, no device scale.
  const QTransform& m = p.worldTransform();
  if (p.viewTransformEnabled() || p.device()->devicePixelRatio() != 1 || m.type() != QTransform::TxScale ||
      p.pen().style() == Qt::NoPen)
    return false;
  const QFont& font = p.font();
  if (font.underline() || font.overline() || font.strikeOut()) return false;
  auto it = shaped.find(text);
  if (it == shaped.end()) {
    if (shaped.size() > 4096) shaped.clear();
    it = shaped.insert(text, shapeForDrawing(p, text));
  }
  if (!*it) return false;
  const QGlyphRun& run = (*it)->run;
  const QRawFont raw = run.rawFont();
  if (raw != QRawFont::fromFont(font)) return false;
  // drawText starts at the pen's x in 64ths, truncated, and at its y.
  const QPointF pen(double(int(at.x() * 64)) / 64, at.y());
  switch (glyphDrawing(raw.pixelSize(), m)) {
    case GlyphDrawing::Cached: {
      // Cached glyphs are placed by the painter's matrix moved to the pen.
      const QTransform before = m;
      p.translate(pen);
      p.drawGlyphRun(QPointF(), run);
      p.setWorldTransform(before);
      break;
    }
    case GlyphDrawing::Outlined: {
      // Outlines are placed from the pen, then moved by the matrix.
      if (!glyphsApart(**it, m, pen)) return false;
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> places = run.positions();
      QGlyphRun one;
      one.setRawFont(raw);
      for (int i = 0; i < glyphs.size(); ++i) {
        one.setGlyphIndexes({glyphs[i]});
        one.setPositions({places[i]});
        p.drawGlyphRun(pen, one);
      }
      break;
    }
    case GlyphDrawing::Unsure: return false;
  }
  ++g_shapedDraws;
  return true;
}

}  // namespace

void PainterTarget::drawText(double x, double y, const QString& text, double, bool, double angle) {
  const ResolvedFont& f = resolved();
  // A command painted on another thread takes that thread's own font of the
  // same key.
  paint([own = &f, cache = fontCache().id, key = f.key, ascent = f.ascent, color = vbColor(ForeColor),
         clip = TextClip, x, y, text, angle](QPainter& p) {
    ResolvedFont& font = fontCache().id == cache ? const_cast<ResolvedFont&>(*own) : resolveFont(key);
    if (clip) {
      p.save();
      p.setClipRect(*clip, Qt::IntersectClip);
    }
    p.setFont(font.font);
    p.setPen(color);
    if (angle == 0) {
      if (!drawShaped(p, font.shaped, QPointF(x, y + ascent), text)) p.drawText(QPointF(x, y + ascent), text);
    } else {
      p.save();
      p.translate(x, y);
      p.rotate(-angle);
      p.drawText(QPointF(0, ascent), text);
      p.restore();
    }
    if (clip) p.restore();
  });
}

QPen DrawTarget::penFor(uint32_t color) const {
  QPen pen(vbColor(color));
  pen.setWidthF(penTwips());
  pen.setStyle(penStyleFor(DrawStyle, DrawWidth));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void PainterTarget::drawLine(double x1, double y1, double x2, double y2, uint32_t color) {
  paint([pen = penFor(color), from = QPointF(x1, y1), to = QPointF(x2, y2)](QPainter& p) {
    p.setPen(pen);
    p.drawLine(from, to);
  });
}
void PainterTarget::drawBox(double x1, double y1, double x2, double y2, uint32_t color, bool outline, bool fill,
                            uint32_t fillColor) {
  paint([pen = penFor(color), r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), outline, fill,
         inside = vbColor(fillColor)](QPainter& p) {
    p.setPen(pen);
    if (fill) p.fillRect(r, inside);
    if (outline && pen.style() != Qt::NoPen) {
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
  });
}
void PainterTarget::drawCircle(double x, double y, double r, uint32_t color, bool fill, uint32_t fillColor) {
  paint([pen = penFor(color), centre = QPointF(x, y), r,
         brush = fill ? QBrush(vbColor(fillColor)) : QBrush(Qt::NoBrush)](QPainter& p) {
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(brush);
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
  });
}
void PainterTarget::drawPicture(const QImage& picture, double x, double y, double w, double h, const QString&) {
  paint([picture, r = QRectF(x, y, w, h)](QPainter& p) { p.drawImage(r, picture); });
}

// ---------------------------------------------------------------- image

QSize ImageTarget::imageSize(double pageWidthTwips, double pageHeightTwips, double zoom) {
  return QSize(std::max(1, int(std::lround(pageWidthTwips * zoom / kScreenTwipsPerPixel))),
               std::max(1, int(std::lround(pageHeightTwips * zoom / kScreenTwipsPerPixel))));
}

ImageTarget::ImageTarget(QImage* image, double pageWidthTwips, double pageHeightTwips, double zoom)
    : PainterTarget(Kind::Picture, pageWidthTwips, pageHeightTwips, zoom / kScreenTwipsPerPixel, zoom),
      image_(image) {}

ImageTarget::~ImageTarget() { finish(); }

QPainter& ImageTarget::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(image_);
    setupPainter(*painter_, pxPerTwip_);
  }
  return *painter_;
}

void ImageTarget::finish() {
  if (painter_) painter_->end();
  painter_.reset();
}

void ImageTarget::clear(uint32_t bgr) {
  if (recording_) {
    // The painting runs on a painter of the picture: the picture is filled as
    // it would have been here.
    recording_->commands_.push_back(
        [c = vbColor(bgr)](QPainter& p) { static_cast<QImage*>(p.device())->fill(c); });
    return;
  }
  image_->fill(vbColor(bgr));
}

void ImageTarget::recordPainting() {
  finish();
  recording_ = std::make_shared<PagePainting>();
  recording_->pxPerTwip_ = pxPerTwip_;
}

std::shared_ptr<const PagePainting> ImageTarget::takePainting() {
  if (!recording_) return nullptr;
  std::shared_ptr<const PagePainting> done = std::move(recording_);
  recordPainting();
  return done;
}

void ImageTarget::paint(PaintCommand command) {
  if (recording_) recording_->commands_.push_back(std::move(command));
  else command(painter());
}

void PagePainting::paint(QImage& picture, bool white) const {
  if (!white) picture.fill(Qt::white);
  if (commands_.empty()) return;
  QPainter p(&picture);
  setupPainter(p, pxPerTwip_);
  for (const auto& command : commands_) command(p);
}

QImage PagePainting::paintedPicture(QSize size) const {
  bool white = false;
  QImage picture = newPageImage(size.width(), size.height(), QImage::Format_RGB32, &white);
  if (!picture.isNull()) paint(picture, white);
  return picture;
}

// ---------------------------------------------------------------- printer

PrinterTarget::PrinterTarget(QPagedPaintDevice* device, double pageWidthTwips, double pageHeightTwips)
    : PainterTarget(Kind::Printer, pageWidthTwips, pageHeightTwips,
                 device && pageWidthTwips > 0 ? device->width() / pageWidthTwips : 600.0 / 1440.0, 1.0),
      device_(device) {}

PrinterTarget::~PrinterTarget() { finish(); }

QPainter& PrinterTarget::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(device_);
    setupPainter(*painter_, pxPerTwip_);
    pages_ = 1;
    pendingPage_ = false;
  } else if (pendingPage_) {
    device_->newPage();
    ++pages_;
    pendingPage_ = false;
  }
  return *painter_;
}

void PrinterTarget::newPage() {
  if (painter_) pendingPage_ = true;
}

void PrinterTarget::finish() {
  if (painter_) painter_->end();
  painter_.reset();
}

// ---------------------------------------------------------------- recording

RecordingTarget RecordingTarget::screen(double pageWidthTwips, double pageHeightTwips, double zoom) {
  return RecordingTarget(Kind::Picture, pageWidthTwips, pageHeightTwips, zoom / kScreenTwipsPerPixel, zoom);
}

RecordingTarget RecordingTarget::printer(double pageWidthTwips, double pageHeightTwips, int dpi) {
  return RecordingTarget(Kind::Printer, pageWidthTwips, pageHeightTwips, dpi / 1440.0, 1.0);
}

QVector<DrawRecord> RecordingTarget::texts() const {
  QVector<DrawRecord> out;
  for (const DrawRecord& r : records)
    if (r.type == DrawRecord::Text) out.push_back(r);
  return out;
}

DrawRecord RecordingTarget::base(DrawRecord::Type t) const {
  DrawRecord r;
  r.type = t;
  r.drawWidth = DrawWidth;
  r.penTwips = penTwips();
  r.drawStyle = DrawStyle;
  return r;
}

void RecordingTarget::drawText(double x, double y, const QString& text, double width, bool viaApi, double angle) {
  DrawRecord r = base(DrawRecord::Text);
  r.x1 = x;
  r.y1 = y;
  r.x2 = x + width;
  r.y2 = y + lineHeight();
  r.text = text;
  r.viaApi = viaApi;
  r.angle = angle;
  r.font = Font;
  r.fontTwips = fontTwips();
  const TextExtent e = textExtent(text);
  r.inkTop = y + e.inkTop;
  r.inkBottom = y + e.inkBottom;
  r.inkLeft = x + e.inkLeft;
  r.inkRight = x + e.inkRight;
  r.clip = TextClip.value_or(QRectF());
  r.color = ForeColor;
  records.push_back(r);
}

void RecordingTarget::drawLine(double x1, double y1, double x2, double y2, uint32_t color) {
  DrawRecord r = base(DrawRecord::Line);
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.color = color;
  records.push_back(r);
}

void RecordingTarget::drawBox(double x1, double y1, double x2, double y2, uint32_t color, bool, bool fill,
                              uint32_t fillColor) {
  DrawRecord r = base(DrawRecord::Box);
  r.x1 = std::min(x1, x2);
  r.y1 = std::min(y1, y2);
  r.x2 = std::max(x1, x2);
  r.y2 = std::max(y1, y2);
  r.color = color;
  r.filled = fill;
  r.fillColor = fillColor;
  records.push_back(r);
}

void RecordingTarget::drawCircle(double x, double y, double rad, uint32_t color, bool fill, uint32_t fillColor) {
  DrawRecord r = base(DrawRecord::Circle);
  r.x1 = x - rad;
  r.y1 = y - rad;
  r.x2 = x + rad;
  r.y2 = y + rad;
  r.color = color;
  r.filled = fill;
  r.fillColor = fillColor;
  records.push_back(r);
}

void RecordingTarget::drawPicture(const QImage& picture, double x, double y, double w, double h, const QString& tag) {
  DrawRecord r = base(DrawRecord::Picture);
  r.x1 = x;
  r.y1 = y;
  r.x2 = x + w;
  r.y2 = y + h;
  r.text = tag;
  r.pictureSize = picture.size();
  records.push_back(r);
}

// ---------------------------------------------------------------- text calls

TextClipScope::TextClipScope(DrawTarget& target, const QRectF& clip) : target_(target), before_(target.TextClip) {
  target.TextClip = before_ ? before_->intersected(clip) : clip;
}

TextClipScope::~TextClipScope() { target_.TextClip = before_; }

void APIPrint(DrawTarget& target, const QString& text, bool advance) { target.APIPrint(text, advance); }
double getTextWidthAPI(DrawTarget& target, const QString& text) { return target.TextWidth(text); }

void PrintRotatedText(DrawTarget& target, const QString& text, float angle) {
  const TargetFont keep = target.Font;
  target.Font.Underline = false;
  target.Font.Strikethrough = false;
  target.PrintRotated(text, angle);
  target.Font = keep;
}

void PrintRotatedTextOld(DrawTarget& target, const QString& text, float angle) {
  const TargetFont keep = target.Font;
  // The size in points read as a height in device pixels.
  const double heightTwips = std::round(keep.Size) / target.pixelsPerTwip();
  target.Font.Size = heightTwips / 20.0 * target.fontZoom();
  target.PrintRotated(text, angle);
  target.Font = keep;
}

}  // namespace dw
