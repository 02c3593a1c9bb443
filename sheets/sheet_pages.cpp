/*
 * Plans sheets as pages of deferred drawing calls, then paints them on a paged device or into a
 * PDF file. Laying works in millimetres with a running height: steps, lines and grid parts start a
 * new page where needed, add their drawing to the last page and move the height down. Painting
 * starts only when all sheets are laid, since a footer names its sheet's page total. Heights do
 * not depend on the sheet's kind, so a worksheet and an answer key with the same steps break at
 * the same places.
 */
#include "sheets/sheet_pages.h"

#include "text_rules/user_error.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sheets {
namespace {

// Millimetres on the page.
constexpr double kSideMargin = 15;
constexpr double kTopMargin = 13;
constexpr double kBottomMargin = 12;
constexpr double kFooterHeight = 8;
constexpr double kCell = 5;
constexpr double kWideCell = 7.5;
constexpr double kNarrowestCell = 4;
constexpr double kGroupGap = 1.2;
constexpr double kHeadingHeight = 8;
constexpr double kCaptionHeight = 5;
constexpr double kItemGap = 2.5;
constexpr double kStepGap = 5;
constexpr double kLabelColumn = 52;
constexpr double kSheetTitleHeight = 20;
// A step taller than a page starts on a new one unless at least this much is left.
constexpr double kLeastStartOfLongStep = 70;
constexpr double kHatchSpacing = 1.3;
// A tint keeps this share of its colour; the rest is white paper.
constexpr double kTintStrength = 0.28;

// Moves each channel towards white: 0 becomes 184 (255 - 255 * 0.28, rounded) and 255 stays 255,
// so black text keeps its contrast on the darkest tint. The mask after the shift drops the higher
// channels.
QColor tint(cells::Rgb rgb)
{
    const auto channel = [](cells::Rgb value) {
        return int(std::lround(255 - (255 - double(value & 0xFF)) * kTintStrength));
    };
    return QColor(channel(rgb >> 16), channel(rgb >> 8), channel(rgb));
}

QFont font(const QString& family, double points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

struct Fonts {
    QFont sheetTitle = font(QStringLiteral("Liberation Sans"), 17, true);
    QFont subtitle = font(QStringLiteral("Liberation Sans"), 10);
    QFont heading = font(QStringLiteral("Liberation Sans"), 12, true);
    QFont label = font(QStringLiteral("Liberation Sans"), 9, true);
    QFont text = font(QStringLiteral("Liberation Sans"), 9.5);
    QFont digits = font(QStringLiteral("Liberation Mono"), 9.5);
    QFont rowLabel = font(QStringLiteral("Liberation Sans"), 8);
    QFont cell = font(QStringLiteral("Liberation Mono"), 9, true);
    QFont footer = font(QStringLiteral("Liberation Sans"), 8);
};

// Lays the sheets on pages, then paints them: the footer needs the page count of its sheet.
class SheetPrinter {
public:
    // Reads the page layout once, so paper, margins and resolution must be set on the device
    // before. scale_ is device pixels per millimetre; with the A4 layout of paintSheets the width
    // is 210 - 30 = 180 mm and the body 297 - 25 - 8 = 264 mm.
    explicit SheetPrinter(QPagedPaintDevice& device) : device_(device)
    {
        const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
        width_ = paint.width();
        bodyHeight_ = paint.height() - kFooterHeight;
        scale_ = device.width() / paint.width();
    }

    // Gives one list per sheet with one placement per step, both in the order passed in, or an
    // empty result when the painter cannot start. Planned pages add up in pages_ and are not
    // cleared, so a printer serves a single call.
    std::vector<std::vector<StepPlacement>> print(const std::vector<Sheet>& sheets)
    {
        std::vector<std::vector<StepPlacement>> placements;
        for (const Sheet& sheet : sheets)
            placements.push_back(laySheet(sheet));

        QPainter painter;
        if (!painter.begin(&device_))
            return {};
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            // The device starts with its first page open; asking for one here too would put a
            // blank page in front.
            if (page > 0)
                device_.newPage();
            for (const auto& paint : pages_[page].ops)
                paint(painter);
            paintFooter(painter, pages_[page]);
        }
        painter.end();
        return placements;
    }

private:
    using Op = std::function<void(QPainter&)>;
    // A planned page. It owns its drawing calls but only points to its sheet and to the shared
    // page total, which laySheet fills in once the sheet is complete.
    struct Page {
        std::vector<Op> ops;
        const Sheet* sheet = nullptr;
        int pageOfSheet = 0;
        int* pagesOfSheet = nullptr;
    };

    double px(double mm) const { return mm * scale_; }
    QRectF rect(double x, double y, double w, double h) const { return {px(x), px(y), px(w), px(h)}; }
    double mmOf(double devicePixels) const { return devicePixels / scale_; }
    double remaining() const { return bodyHeight_ - y_; }

    // Only plans a page; the device moves on later, in print. Resetting y_ gives the next item the
    // full body height.
    void newPage(const Sheet& sheet)
    {
        Page page;
        page.sheet = &sheet;
        page.pageOfSheet = ++pagesOfCurrentSheet_;
        pages_.push_back(std::move(page));
        y_ = 0;
    }

    // Draws on the last planned page, so any page break has to come before the call. The positions
    // an op needs are captured by value, as y_ will have moved on by the time it runs.
    void add(Op op) { pages_.back().ops.push_back(std::move(op)); }

    std::vector<StepPlacement> laySheet(const Sheet& sheet)
    {
        // The total is a heap object of its own because pages keep its address: the vector may
        // reallocate as more sheets are added, the int stays where it is.
        sheetPageCounts_.push_back(std::make_unique<int>(0));
        pagesOfCurrentSheet_ = 0;
        newPage(sheet);
        layTitle(sheet);
        std::vector<StepPlacement> placements;
        for (const SheetStep& step : sheet.content.steps)
            placements.push_back(layStep(sheet, step));
        *sheetPageCounts_.back() = pagesOfCurrentSheet_;
        // Pages are matched by the address of their sheet, so two sheets with equal content still
        // get separate totals.
        for (Page& page : pages_) {
            if (page.sheet == &sheet)
                page.pagesOfSheet = sheetPageCounts_.back().get();
        }
        return placements;
    }

    void layTitle(const Sheet& sheet)
    {
        const bool worksheet = sheet.kind == SheetKind::Worksheet;
        QString title = worksheet ? SheetTexts::tr("Arbeitsblatt") : SheetTexts::tr("Lösungsblatt");
        // A number of 0 means an unnumbered sheet, here and in the footer.
        if (sheet.number > 0)
            title = SheetTexts::tr("%1 Nr. %2").arg(title).arg(sheet.number);
        const QString subtitle = SheetTexts::tr("VIC-Verfahren: Nachricht vom %1").arg(sheet.content.date);
        const QString name = worksheet ? SheetTexts::tr("Name: ______________________") : QString();
        add([this, title, subtitle, name](QPainter& painter) {
            painter.setPen(Qt::black);
            painter.setFont(fonts_.sheetTitle);
            painter.drawText(rect(0, 0, width_, 9), Qt::AlignLeft | Qt::AlignVCenter, title);
            painter.setFont(fonts_.subtitle);
            painter.drawText(rect(0, 9, width_, 6), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
            painter.drawText(rect(0, 9, width_, 6), Qt::AlignRight | Qt::AlignVCenter, name);
            painter.setPen(QPen(Qt::black, px(0.4)));
            painter.drawLine(QPointF(0, px(16.5)), QPointF(px(width_), px(16.5)));
        });
        y_ = kSheetTitleHeight;
    }

    StepPlacement layStep(const Sheet& sheet, const SheetStep& step)
    {
        const double height = stepHeight(step);
        // A step that does not fit moves to a new page if it would fit there, or if under 70 mm
        // are left. With a 264 mm body, a step of 100 mm moves when 80 mm are left, while one of
        // 250 mm starts where it is if 100 mm are left. The title height is taken off the limit so
        // that a step of 250 mm right below a title does not leave that title alone on its page.
        if (height > remaining() && (height <= bodyHeight_ - kSheetTitleHeight || remaining() < kLeastStartOfLongStep))
            newPage(sheet);
        StepPlacement placement;
        // Taken after the break above. The index counts from 0 over the pages of all sheets, not
        // within this one.
        placement.firstPage = int(pages_.size()) - 1;
        const double top = y_;
        add([this, top, heading = step.heading](QPainter& painter) {
            painter.setPen(Qt::black);
            painter.setFont(fonts_.heading);
            painter.drawText(rect(0, top, width_, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter, heading);
        });
        y_ += kHeadingHeight;
        for (const SheetItem& item : step.items) {
            if (const auto* line = std::get_if<TextLine>(&item))
                layLine(sheet, *line);
            else
                layGrid(sheet, std::get<RuledGrid>(item));
        }
        // The gap is not part of stepHeight, so a step may fill the page to its end. y_ can then
        // pass the body height, and the negative remaining() sends the next step to a new page.
        y_ += kStepGap;
        placement.lastPage = int(pages_.size()) - 1;
        return placement;
    }

    // Has to add up the same heights that layLine and layGrid use for an unbroken step; if they
    // differ, layStep decides its page break on a wrong figure.
    double stepHeight(const SheetStep& step) const
    {
        double height = kHeadingHeight;
        for (const SheetItem& item : step.items) {
            if (const auto* line = std::get_if<TextLine>(&item))
                height += lineHeight(*line);
            else
                height += gridHeight(std::get<RuledGrid>(item));
        }
        return height;
    }

    // The value's rectangle and its text height: what the answer key writes there, and
    // the worksheet keeps free for the same.
    double lineHeight(const TextLine& line) const
    {
        const QFont& valueFont = line.digits ? fonts_.digits : fonts_.text;
        // Measured with the device's own metrics and the same width and wrapping that layLine
        // draws with. The 1000 mm only leave the height open, and a blank stands in for an empty
        // value so that it still takes up a line.
        const QRectF bounds = QFontMetricsF(valueFont, &device_).boundingRect(
            QRectF(0, 0, px(width_ - kLabelColumn), px(1000)), Qt::TextWordWrap, line.value.isEmpty() ? QStringLiteral(" ") : line.value);
        // Room to write by hand: a little more than the printed text needs.
        const double textHeight = std::max(mmOf(bounds.height()), 4.5);
        // For a one-line value at the 4.5 mm minimum, a result takes 4.5 * 1.35 + 1.5 = 7.575 mm
        // and a given value 6 mm. The factor applies on the answer key too, which keeps both kinds
        // of sheet in step.
        return textHeight * (line.result ? 1.35 : 1.0) + 1.5;
    }

    void layLine(const Sheet& sheet, const TextLine& line)
    {
        const double height = lineHeight(line);
        // A line is not split: label and value move to the next page together.
        if (height > remaining())
            newPage(sheet);
        const double top = y_;
        const bool shown = !line.result || sheet.kind == SheetKind::AnswerKey;
        add([this, top, height, line, shown](QPainter& painter) {
            painter.setPen(Qt::black);
            painter.setFont(fonts_.label);
            painter.drawText(rect(0, top, kLabelColumn - 2, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             line.label + u':');
            const QRectF value = rect(kLabelColumn, top, width_ - kLabelColumn, height);
            if (shown) {
                painter.setFont(line.digits ? fonts_.digits : fonts_.text);
                painter.drawText(value, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.value);
            } else {
                // Lines to write on, as many as the answer takes.
                painter.setPen(QPen(Qt::gray, px(0.2)));
                // Takes off the 1.5 mm spacing and counts whole 5 mm lines: a height of 7.575 mm
                // gives one, 13.65 mm gives two.
                const int lines = std::max(1, int(std::floor((height - 1.5) / 5.0)));
                for (int i = 1; i <= lines; ++i)
                    painter.drawLine(QPointF(value.left(), px(top + 5.0 * i)), QPointF(value.right(), px(top + 5.0 * i)));
            }
        });
        y_ += height;
    }

    struct GridGeometry {
        double labelWidth = 0;
        double cellWidth = kCell;
        double cellHeight = kCell;
    };

    // Works out label and cell widths once for the whole grid, so that its parts line up across
    // pages. The label column fits the widest label plus 2 mm and is 0 without labels; the cell
    // height stays fixed, as gridHeight and layGrid count rows in kCell.
    GridGeometry geometryOf(const RuledGrid& grid) const
    {
        GridGeometry geometry;
        const QFontMetricsF metrics(fonts_.rowLabel, &device_);
        for (const QString& label : grid.rowLabels) {
            if (!label.isEmpty())
                geometry.labelWidth = std::max(geometry.labelWidth, mmOf(metrics.horizontalAdvance(label)) + 2);
        }
        std::size_t columns = 0;
        for (const auto& row : grid.rows)
            columns = std::max(columns, row.size());
        // Gaps lie only between groups: 40 columns in groups of 5 have 39 / 5 = 7 gaps, together
        // 8.4 mm.
        const double gaps = grid.groupColumns > 0 ? double((columns - 1) / std::size_t(grid.groupColumns)) * kGroupGap : 0;
        const double wanted = grid.wideCells ? kWideCell : kCell;
        const double room = columns > 0 ? (width_ - geometry.labelWidth - gaps) / double(columns) : wanted;
        // Cells shrink from the wanted width to what the page has room for, but not below 4 mm.
        // Without labels on 180 mm, those 40 columns get (180 - 8.4) / 40 = 4.29 mm each.
        geometry.cellWidth = std::max(kNarrowestCell, std::min(wanted, room));
        return geometry;
    }

    // The height of the grid in one piece, with caption and head rows counted once.
    double gridHeight(const RuledGrid& grid) const
    {
        return (grid.caption.isEmpty() ? 0 : kCaptionHeight) + double(grid.rows.size()) * kCell + kItemGap;
    }

    // A grid that does not fit what is left of the page goes on over the next pages, its head
    // rows repeated above each part.
    void layGrid(const Sheet& sheet, const RuledGrid& grid)
    {
        const GridGeometry geometry = geometryOf(grid);
        // headRows must not exceed the number of rows, as the subtraction below is unsigned and
        // the head rows are read by index.
        const std::size_t headRows = std::size_t(grid.headRows);
        std::size_t next = headRows;
        bool first = true;
        // The first round runs in any case, so a grid made up of head rows alone is still laid.
        while (first || next < grid.rows.size()) {
            const double fixed = (grid.caption.isEmpty() ? 0 : kCaptionHeight) + double(headRows) * kCell + kItemGap;
            // With 100 mm left, one head row and no caption, 7.5 mm are fixed and floor(92.5 / 5)
            // = 18 rows fit. Of 60 rows, 1 to 18 go here and 19 to 59 below a repeated head on the
            // next page.
            auto fitting = std::size_t(std::max(0.0, std::floor((remaining() - fixed) / kCell)));
            const std::size_t wanted = grid.rows.size() - next;
            // Never a head with fewer than three of its rows, unless that is all there is.
            if (fitting < std::min<std::size_t>(wanted, 3)) {
                newPage(sheet);
                fitting = std::size_t(std::max(0.0, std::floor((remaining() - fixed) / kCell)));
            }
            // At least one row is taken each round, even if none fits, so the loop comes to an
            // end.
            const std::size_t end = std::min(grid.rows.size(), next + std::max<std::size_t>(fitting, 1));
            layGridPart(sheet, grid, geometry, next, end);
            next = end;
            first = false;
        }
    }

    // Lays the head rows and the rows from "from" up to but not including "to" as one block. The
    // caption is repeated with each part, which is why layGrid counts it in every round.
    void layGridPart(const Sheet& sheet, const RuledGrid& grid, const GridGeometry& geometry, std::size_t from,
                     std::size_t to)
    {
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < std::size_t(grid.headRows); ++row)
            rows.push_back(row);
        for (std::size_t row = from; row < to; ++row)
            rows.push_back(row);
        double top = y_;
        if (!grid.caption.isEmpty()) {
            add([this, top, caption = grid.caption](QPainter& painter) {
                painter.setPen(Qt::black);
                painter.setFont(fonts_.label);
                painter.drawText(rect(0, top, width_, kCaptionHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
            });
            top += kCaptionHeight;
        }
        const bool answerKey = sheet.kind == SheetKind::AnswerKey;
        // The grid is captured by reference to avoid copying its cells for each part, so the
        // caller's sheets must stay alive and in place until print has painted them.
        add([this, top, rows, &grid, geometry, answerKey](QPainter& painter) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                paintGridRow(painter, grid, geometry, rows[i], top + double(i) * geometry.cellHeight, answerKey);
        });
        y_ = top + double(rows.size()) * geometry.cellHeight + kItemGap;
    }

    void paintGridRow(QPainter& painter, const RuledGrid& grid, const GridGeometry& geometry, std::size_t row,
                      double top, bool answerKey) const
    {
        // The labels may be fewer than the rows; a row without one just leaves its label space
        // free.
        if (row < grid.rowLabels.size() && !grid.rowLabels[row].isEmpty()) {
            painter.setPen(Qt::black);
            painter.setFont(fonts_.rowLabel);
            painter.drawText(rect(0, top, geometry.labelWidth - 1.5, geometry.cellHeight),
                             Qt::AlignRight | Qt::AlignVCenter, grid.rowLabels[row]);
        }
        painter.setFont(fonts_.cell);
        double left = geometry.labelWidth;
        const std::vector<SheetCell>& cells = grid.rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // Puts the gap before columns 5, 10 and so on for groups of 5, counted from 0. This
            // must match the number of gaps geometryOf reserves.
            if (grid.groupColumns > 0 && column > 0 && column % std::size_t(grid.groupColumns) == 0)
                left += kGroupGap;
            paintCell(painter, cells[column], rect(left, top, geometry.cellWidth, geometry.cellHeight), answerKey);
            left += geometry.cellWidth;
        }
    }

    // Paints from back to front: tint, hatching, border, text. The text uses the font set by
    // paintGridRow and the black pen of the border.
    void paintCell(QPainter& painter, const SheetCell& cell, const QRectF& area, bool answerKey) const
    {
        const bool revealed = !cell.result || answerKey;
        painter.fillRect(area, tint(revealed ? cell.colour : cell.worksheetColour));
        // Tests answerKey and not revealed: the hatching itself gives a triangle away, even on a
        // cell whose text is printed on both sheets.
        if (cell.hatched && answerKey)
            hatch(painter, area);
        painter.setPen(QPen(Qt::black, px(0.2)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
        if (revealed && !cell.text.isEmpty())
            painter.drawText(area, Qt::AlignCenter, cell.text);
    }

    // Diagonal lines, so that a triangle shows without colour too.
    void hatch(QPainter& painter, const QRectF& area) const
    {
        painter.save();
        painter.setClipRect(area);
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), px(0.15)));
        const double step = px(kHatchSpacing);
        // The lines rise at 45 degrees. Starting one cell height left of the area covers its upper
        // left corner as well; the clip cuts off what sticks out, and restore lifts the clip again
        // for the next cell.
        for (double x = area.left() - area.height(); x < area.right(); x += step)
            painter.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
        painter.restore();
    }

    void paintFooter(QPainter& painter, const Page& page) const
    {
        const Sheet& sheet = *page.sheet;
        // Both values go in with one call, so a "%2" typed in the message is not taken for a place
        // marker, as it would be with chained calls.
        const QString left = SheetTexts::tr("%1 – Nachricht vom %2").arg(sheet.content.title, sheet.content.date);
        QString right = SheetTexts::tr("Seite %1 von %2").arg(page.pageOfSheet).arg(*page.pagesOfSheet);
        // Wraps the page text, giving for instance "Blatt 2, Seite 1 von 3".
        if (sheet.number > 0)
            right = SheetTexts::tr("Blatt %1, %2").arg(sheet.number).arg(right);
        const QRectF area = rect(0, bodyHeight_ + 2, width_, kFooterHeight - 2);
        painter.setPen(QPen(Qt::black, px(0.2)));
        painter.drawLine(area.topLeft(), area.topRight());
        painter.setFont(fonts_.footer);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, left);
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, right);
    }

    QPagedPaintDevice& device_;
    Fonts fonts_;
    double width_ = 0;
    double bodyHeight_ = 0;
    double scale_ = 1;
    // Height already used on the last planned page, in millimetres from the top of the body.
    double y_ = 0;
    std::vector<Page> pages_;
    int pagesOfCurrentSheet_ = 0;
    std::vector<std::unique_ptr<int>> sheetPageCounts_;
};

} // namespace

std::vector<std::vector<StepPlacement>> paintSheets(QPagedPaintDevice& device, const std::vector<Sheet>& sheets)
{
    // Must come before the printer is built, as its constructor takes width, height and scale from
    // this layout.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kSideMargin, kTopMargin, kSideMargin, kBottomMargin),
                                     QPageLayout::Millimeter));
    return SheetPrinter(device).print(sheets);
}

void writeSheetsPdf(const QString& path, const std::vector<Sheet>& sheets)
{
    // Written aside and put in place whole: a failed write leaves an older file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw text_rules::UserError(text_rules::ErrorCode::FileNotWritable, path);
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setCreator(SheetTexts::tr("VIC-Werkbank"));
    if (!sheets.empty())
        writer.setTitle(sheets.front().content.title);
    // An empty result counts as failure only if there were sheets to paint. The commit comes last
    // and is skipped when painting failed, so the target file is not replaced then.
    if ((paintSheets(writer, sheets).empty() && !sheets.empty()) || !file.commit())
        throw text_rules::UserError(text_rules::ErrorCode::FileNotWritable, path);
}

} // namespace sheets
