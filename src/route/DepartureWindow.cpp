/*
 * Shows one row per candidate departure in a table and lets the user pick one, print the table or
 * save it as CSV. SetInterval recomputes the rows with CompareDepartures at the chosen spacing,
 * and Fill turns them into table items. Cells and Heads build the same texts for the screen table
 * and for DrawTable, which prints page by page in 0.01 mm units. A click on a row hands its
 * departure time to the DepartureChosen callback.
 */
#include "route/DepartureWindow.h"

#include "data/DateTime.h"
#include "data/Messages.h"
#include "data/Round.h"
#include "data/Translation.h"
#include "products/Printing.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmar {

namespace {
QString Own(const char* key) { return Text("RouteEdit", QString::fromLatin1(key)); }

// A time of 0 or less counts as absent and shows as a dash.
QString When(double t) { return t > 0 ? FormatDateTime(QStringLiteral("ddd dd/mm hh:nn"), t) : QStringLiteral("–"); }

// Builds the nine cells of a row, in the column order of Heads. The arrival is put in parentheses
// when the voyage is incomplete, and the hours are shown only when reached is above 1. A negative
// maximum shows as a dash, and the last cell joins the best-duration and best-wind marks.
QStringList Cells(const DepartureRow& r)
{
    QStringList best;
    if (r.bestDuration) best << Own("STR46");
    if (r.bestWind) best << Own("STR47");
    return {When(r.departure),
            r.complete ? When(r.arrival) : QStringLiteral("(") + When(r.arrival) + QLatin1Char(')'),
            r.reached > 1 ? QString::number(r.hours, 'f', 1) : QStringLiteral("–"),
            r.maxWind >= 0 ? QString::number(Round(r.maxWind)) : QStringLiteral("–"),
            r.maxGust >= 0 ? QString::number(r.maxGust) : QStringLiteral("–"),
            r.maxWave >= 0 ? QString::number(r.maxWave, 'f', 1) : QStringLiteral("–"),
            QString::number(r.engineLegs),
            QString::number(r.beyondLegs),
            best.join(QStringLiteral(", "))};
}

QStringList Heads()
{
    QStringList h;
    for (const char* k : {"STR37", "STR38", "STR39", "STR40", "STR41", "STR42", "STR43", "STR44", "STR45"}) h << Own(k);
    return h;
}
} // namespace

DepartureWindow::DepartureWindow(ProgramState& state, const RouteData& route, QWidget* parent)
    : QDialog(parent), s_(state), route_(route)
{
    setObjectName(QStringLiteral("Departures"));
    setWindowTitle(Title());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    prompts = DefaultPrompts(this);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(Own("STR48"), this));
    interval_ = new QComboBox(this);
    interval_->setObjectName(QStringLiteral("Interval"));
    // Each entry keeps its hour count as item data, which SetInterval looks up and the index
    // signal reads back.
    for (int h : {3, 6, 12}) interval_->addItem(QStringLiteral("%1 h").arg(h), h);
    bar->addWidget(interval_);
    bar->addStretch(1);
    auto button = [&](const char* name, const char* key) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(Own(key));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(b);
        return b;
    };
    connect(button("Print", "STR49"), &QToolButton::clicked, this, &DepartureWindow::printClicked);
    connect(button("Save", "STR50"), &QToolButton::clicked, this, &DepartureWindow::saveClicked);
    connect(button("Back", "STR51"), &QToolButton::clicked, this, &QDialog::accept);
    layout->addLayout(bar);
    table_ = new QTableWidget(this);
    table_->setColumnCount(9);
    QStringList heads = Heads();
    // A head longer than 12 characters breaks at its last space, so "Arrival time UTC" becomes
    // "Arrival time" over "UTC".
    for (QString& h : heads) // two lines for the long heads
        if (h.size() > 12 && h.contains(QLatin1Char(' '))) h[h.lastIndexOf(QLatin1Char(' '))] = QLatin1Char('\n');
    table_->setHorizontalHeaderLabels(heads);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    layout->addWidget(table_, 1);
    auto* note = new QLabel(Own("STR52"), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(interval_, &QComboBox::currentIndexChanged, this, [this] { SetInterval(interval_->currentData().toInt()); });
    resize(980, 600);
    // This first call fills the table; the combo already stands on its first entry, 3 h, so no
    // index change is made.
    SetInterval(3);
}

QString DepartureWindow::Title() const
{
    return Own("STR36") + QStringLiteral(": ") + s_.settings.Strecke;
}

QToolButton* DepartureWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

// The signal blocker stops the programmatic index change from re-entering SetInterval through the
// currentIndexChanged connection. An hour count with no entry still recomputes the rows but leaves
// the combo as it is.
void DepartureWindow::SetInterval(int hours)
{
    const int index = interval_->findData(hours);
    if (index >= 0 && index != interval_->currentIndex()) {
        const QSignalBlocker block(interval_);
        interval_->setCurrentIndex(index);
    }
    rows_ = CompareDepartures(route_, RouteWeatherInput::From(s_, route_.departure), hours);
    Fill();
}

// setRowCount resizes the table and setItem replaces each cell, so a refill leaves no stale rows.
// A best row gets green shading and bold text; otherwise an incomplete row is greyed.
void DepartureWindow::Fill()
{
    table_->setRowCount(int(rows_.size()));
    for (int i = 0; i < int(rows_.size()); ++i) {
        const DepartureRow& r = rows_[std::size_t(i)];
        const QStringList cells = Cells(r);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r.bestDuration || r.bestWind) {
                item->setBackground(QColor(0xD8, 0xF0, 0xD0));
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            } else if (!r.complete) {
                item->setForeground(QColor(0x80, 0x80, 0x80));
            }
            table_->setItem(i, c, item);
        }
    }
    table_->resizeColumnsToContents();
}

void DepartureWindow::rowClicked(int row)
{
    // Guards against out-of-range rows; the callback is optional.
    if (row < 0 || row >= int(rows_.size())) return;
    if (DepartureChosen) DepartureChosen(rows_[std::size_t(row)].departure);
}

int DepartureWindow::DrawTable(QPainter& painter, QSize area, int firstRow) const
{
    // Column widths in 0.01 mm, scaled to the area.
    static const int widths[] = {3600, 3600, 1900, 2100, 2100, 2100, 1900, 2300, 4000};
    // The widths add up to 23600, so an area 23600 wide gives k = 1 and one 27700 wide gives about
    // 1.17.
    int total = 0;
    for (int w : widths) total += w;
    const double k = double(area.width()) / total;
    painter.save();
    // A pen width of 15 in 0.01 mm units is 0.15 mm.
    painter.setPen(QPen(Qt::black, 15));
    QFont font(QStringLiteral("Arial"));
    SetFontPoints(font, 14, 2540);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QPointF(0, 700), Title());
    SetFontPoints(font, 9, 2540);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QPointF(0, 1300), Own("STR53").arg(FormatDateTime(QStringLiteral("dd/mm/yyyy hh \"UTC\""), s_.ForecastBaseTime))
                                             .arg(route_.count)
                                             .arg(Round(RouteDistanceNm(route_))));
    constexpr int rowHeight = 520;
    int y = 1700;
    auto drawRow = [&](const QStringList& cells, bool bold, bool shaded, int height) {
        if (shaded) painter.fillRect(QRectF(0, y, area.width(), height), QColor(0xD8, 0xF0, 0xD0));
        QFont f = font;
        f.setBold(bold);
        painter.setFont(f);
        double x = 0;
        for (int c = 0; c < cells.size(); ++c) {
            const double w = widths[c] * k;
            // Each cell keeps 0.6 mm of padding on both sides. Columns 2 to 7 are right-aligned as
            // on screen, and the last column (the best marks) is left-aligned.
            painter.drawText(QRectF(x + 60, y, w - 120, height),
                             (c > 1 && c < 8 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap,
                             cells[c]);
            x += w;
        }
        painter.drawLine(QPointF(0, y + height), QPointF(area.width(), y + height));
        y += height;
    };
    // The head row is twice as tall so that heads wrapped over two lines fit.
    drawRow(Heads(), true, false, 2 * rowHeight);
    int row = firstRow;
    for (; row < int(rows_.size()); ++row) {
        // If even the first row does not fit, the function returns firstRow unchanged, and
        // printClicked relies on that to stop.
        if (y + rowHeight > area.height()) break;
        const DepartureRow& r = rows_[std::size_t(row)];
        drawRow(Cells(r), r.bestDuration || r.bestWind, r.bestDuration || r.bestWind, rowHeight);
    }
    painter.restore();
    return row;
}

void DepartureWindow::printClicked()
{
    auto printer = ChoosePrinter(this);
    if (!printer) return;
    BusyWindow busy(this);
    MetricDocument doc = StartMetricDocument(*printer, Title(), QPageLayout::Landscape);
    if (!doc) {
        Messages().Warning(Own("STR54"));
        return;
    }
    // The paint rect in millimetres times 100 gives the 0.01 mm units that DrawTable expects.
    const QRect page = printer->pageLayout().paintRect(QPageLayout::Millimeter).toRect();
    const QSize area(page.width() * 100, page.height() * 100);
    int next = 0;
    for (;;) {
        const int after = DrawTable(doc.Painter(), area, next);
        // The loop stops when every row is drawn, or when a page takes no row, which would
        // otherwise repeat forever; a new page is started only when rows remain.
        if (after >= int(rows_.size()) || after == next) break;
        next = after;
        printer->newPage();
    }
    doc.End();
}

void DepartureWindow::saveClicked()
{
    // An empty file name means the user cancelled, or the run is non-interactive.
    const QString suggested = s_.DataDir + RouteFileStem(s_.settings.Strecke) + QStringLiteral("_Abfahrten.csv");
    const QString file = prompts.ChooseFile(Own("STR50"), Own("STR55"), true, suggested);
    if (file.isEmpty()) return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(DepartureCsv(rows_)) < 0 || !out.commit()) {
        Messages().Warning(Own("STR11").arg(QDir::toNativeSeparators(file), out.errorString()));
        return;
    }
    Messages().Information(Own("STR56").arg(QDir::toNativeSeparators(file)));
}

} // namespace velmar
