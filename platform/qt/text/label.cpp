#include "platform/qt/text/label.h"

#include "platform/qt/text/fitted_button.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform::qt {

namespace {
bool framesSentAsOneBox()
{
    static const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
    return xcb;
}

// How many characters two texts share at their start, and then at their end.
std::pair<int, int> sharedEnds(const QString& a, const QString& b)
{
    const int n = static_cast<int>(std::min(a.size(), b.size()));
    int start = 0;
    while (start < n && a[start] == b[start])
        ++start;
    int end = 0;
    while (end < n - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    return {start, end};
}

double advanceOf(QTextLayout& layout, const QString& text, const QFont& font)
{
    layout.setText(text);
    layout.setFont(font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.horizontalAdvance() : 0;
}
}  // namespace

bool Label::textsUnsent_ = false;

Label::Label(QWidget* parent, const QString& text) : QWidget(parent), text_(text)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    layOut();
    overhang_ = overhangOf(text_);
}

Label::~Label() = default;

void Label::setText(const QString& text)
{
    if (text == text_)
        return;
    const QString old = text_;
    const QSize oldSize = size();
    // One shared character fewer at each end: a pair kerned or joined across
    // the border between what stays and what changes draws both differently.
    const auto [start, end] = sharedEnds(old, text);
    const int from = std::max(start - 1, 0), kept = std::max(end - 1, 0);
    const bool wasLaidOut = !words_.empty();
    const double oldTo = wasLaidOut && kept > 0 ? xAt(static_cast<int>(old.size()) - kept) : -1;
    text_ = text;
    layOut();
    // Where the old glyphs' ink reached, and where the new ones' reaches.
    const int oldOverhang = std::exchange(overhang_, overhangOf(text_));
    // A new size repaints the old and new places already.
    if (size() == oldSize)
        update(wasLaidOut && !fitted_ ? changedSince(from, kept, oldTo, std::max(oldOverhang, overhang_)) : rect());
    textsUnsent_ = framesSentAsOneBox();
    if (changesSpoken_ && QAccessible::isActive()) {
        // Screen readers hear the new text as a change of the label's text and value.
        QAccessibleTextUpdateEvent textChanged(this, 0, old, text_);
        QAccessible::updateAccessibility(&textChanged);
        QAccessibleValueChangeEvent valueChanged(this, text_);
        QAccessible::updateAccessibility(&valueChanged);
    }
}

void Label::sendChangedTexts()
{
    if (!textsUnsent_)
        return;
    textsUnsent_ = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    layOut();
}

void Label::setLimit(const QSize& limit)
{
    limit_ = limit;
    layOut();
    update();
}

void Label::setFontPixels(const QString& family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    setFont(f);
}

double Label::xAt(int cursor) const
{
    for (const auto& w : words_) {
        const int length = static_cast<int>(w->layout.text().size());
        if (cursor <= length || &w == &words_.back())
            return w->x + (cursor <= length ? w->layout.lineAt(0).cursorToX(cursor) : w->advance);
        cursor -= length + 1;  // and the space after it
    }
    return 0;
}

// From the first character drawn differently (where both texts still
// stand alike) to where the shared end stands in both, or to the edge where
// it moved; as far again on each side as a glyph's ink may reach.
QRect Label::changedSince(int from, int kept, double oldTo, int overhang) const
{
    if (words_.empty() || text_.isRightToLeft())
        return rect();
    const double left = xAt(from);
    double right = width();
    if (kept > 0 && xAt(static_cast<int>(text_.size()) - kept) == oldTo)
        right = oldTo;
    const int l = std::max(static_cast<int>(std::floor(left)) - overhang, 0);
    const int r = std::min(static_cast<int>(std::ceil(right)) + overhang, width());
    return QRect(l, 0, r - l, height());
}

// The most any of the text's glyphs reaches beyond its advance, either side,
// in whole pixels with one more for the blended edge.
int Label::overhangOf(const QString& text)
{
    int most = 1;
    std::optional<QFontMetricsF> metrics;
    for (const QChar c : text) {
        auto [known, added] = overhangs_.try_emplace(c.unicode(), 0);
        if (added) {
            if (!metrics)
                metrics.emplace(font());
            known->second =
                1 + static_cast<int>(std::ceil(std::max({0.0, -metrics->leftBearing(c), -metrics->rightBearing(c)})));
        }
        most = std::max(most, known->second);
    }
    return most;
}

// Shaped beside a space as on its own, either side: no pair across the space
// is kerned or joined, so the words either side can be shaped apart.
bool Label::apartFromSpaces(QChar c)
{
    auto [known, added] = apart_.try_emplace(c.unicode(), false);
    if (!added)
        return known->second;
    if (c.isSurrogate() || c.isSpace())
        return false;
    const QFont f(font(), this);
    QTextLayout probe;
    const double alone = advanceOf(probe, QString(c), f);
    const double space = advanceOf(probe, QStringLiteral(" "), f);
    const double before = advanceOf(probe, QString(c) + u' ', f);
    const double beforeAt = probe.lineAt(0).cursorToX(1);
    const double after = advanceOf(probe, u' ' + QString(c), f);
    const double afterAt = probe.lineAt(0).cursorToX(1);
    known->second = before == alone + space && beforeAt == alone && after == space + alone && afterAt == space;
    return known->second;
}

// The words between single spaces each shaped on their own, so that a word
// that stays (a readout's name and unit) is not shaped again; the text whole
// where a space may change how its neighbours are shaped.
void Label::layOut()
{
    const QFont f(font(), this);  // at this screen's resolution, as painted
    if (std::exchange(dpi_, logicalDpiY()) != dpi_) {
        // Shaped at another resolution.
        words_.clear();
        apart_.clear();
        spaceAdvance_ = -1;
    }
    QList<QStringView> words;
    bool apart = !text_.isRightToLeft();
    for (qsizetype at = 0; apart;) {
        const qsizetype space = text_.indexOf(u' ', at);
        words.append(QStringView(text_).mid(at, space < 0 ? -1 : space - at));
        if (space < 0)
            break;
        apart = space > at && space + 1 < text_.size() && text_[space + 1] != u' ' && apartFromSpaces(text_[space - 1]) &&
                apartFromSpaces(text_[space + 1]);
        at = space + 1;
    }
    if (!apart)
        words = {QStringView(text_)};
    if (spaceAdvance_ < 0) {
        QTextLayout probe;
        spaceAdvance_ = advanceOf(probe, QStringLiteral(" "), f);
    }
    const std::size_t count = static_cast<std::size_t>(words.size());
    while (words_.size() < count)
        words_.push_back(std::make_unique<Word>());
    words_.resize(count);
    double x = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Word& w = *words_[i];
        if (w.layout.text() != words[static_cast<qsizetype>(i)] || w.layout.font() != f) {
            w.layout.setCacheEnabled(true);  // the shaped glyphs kept for painting
            w.advance = advanceOf(w.layout, words[static_cast<qsizetype>(i)].toString(), f);
        }
        w.x = x;
        x += w.advance + spaceAdvance_;
    }
    fitted_.reset();
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    QSize fitting(qRound(x - spaceAdvance_), metrics.height());
    if (!limit_.isEmpty() && fitting.width() > limit_.width()) {
        const FittedText fit = fitTextIn(text_, font(), QRect(QPoint(), limit_));
        Fitted made{fontAt(font(), fit.pixels), {}};
        const QFontMetricsF fitted(made.font);
        double widest = 0;
        for (const std::string& l : fit.lines) {
            made.lines.append(QString::fromStdString(l));
            widest = std::max(widest, fitted.horizontalAdvance(made.lines.back()));
        }
        fitting = QSize(std::min(static_cast<int>(std::ceil(widest)), limit_.width()),
                        static_cast<int>(std::ceil(fitted.lineSpacing() * static_cast<double>(made.lines.size() - 1) + fitted.height())));
        fitted_ = std::move(made);
    }
    // Resizing to the same size still costs the toolkit a geometry change.
    if (fitting != size())
        resize(fitting);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        overhangs_.clear();
        apart_.clear();
        spaceAdvance_ = -1;
        overhang_ = overhangOf(text_);
        layOut();
        update();
    }
    QWidget::changeEvent(event);
}

void Label::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    if (fitted_) {
        painter.setFont(fitted_->font);
        const QFontMetricsF metrics(fitted_->font);
        for (int i = 0; i < fitted_->lines.size(); ++i)
            painter.drawText(QPointF(0, std::round(metrics.ascent() + i * metrics.lineSpacing())), fitted_->lines[i]);
        return;
    }
    painter.setFont(font());
    const int baseline = QFontMetrics(font()).ascent();
    const QRect painted = event->rect();
    for (const auto& w : words_) {
        // Only the words whose ink reaches what is painted.
        if (w->layout.lineCount() == 0 || w->x - overhang_ >= painted.right() + 1 ||
            w->x + w->advance + overhang_ <= painted.left())
            continue;
        // The baseline at the font's ascent rounded to a whole pixel.
        w->layout.draw(&painter, QPointF(w->x, baseline - w->layout.lineAt(0).ascent()));
    }
}

}  // namespace platform::qt
