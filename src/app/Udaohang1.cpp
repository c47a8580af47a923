/*
 * A navigation window showing a painted map of the shop's work flow. MapPicture paints the
 * background, three lanes, flow and return arrows, tiles and a link panel; the constructor then
 * places clickable captions, hover areas and link labels on top of it. Every click passes a menu
 * item name to Fmain1->clickItem, so the map opens windows only through the main window's items.
 * Creating the window ticks item N810 in the main window, and an accepted close unticks it.
 */
#include "app/Udaohang1.h"

#include "data/GuiGuard.h"
#include "app/Umain1.h"
#include "tools/GuiClickLabel.h"

#include <QAction>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

QPointer<TFdaohang1> Fdaohang1;

namespace {

// The picture's fixed size in pixels; the layout's SetFixedSize keeps the window at exactly this
// size.
constexpr int kWidth = 800;
constexpr int kHeight = 474;
// The side of a square tile; kCol and kRow hold tile centres, so the tile at column 0, row 0 spans
// x 50 to 130 and y 110 to 190.
constexpr int kTile = 80;
constexpr int kCol[] = {90, 245, 400, 555, 710};
constexpr int kRow[] = {150, 318};
// A caption's top sits this far below its tile's bottom edge: for row 0, QRect bottom 189 plus 8
// gives 197.
constexpr int kLabelGap = 8;  // between a tile and its caption

enum class Icon { Factory, Truck, Phones, Cart, Person, Return };

// The picture's nodes: a tile, its captioned label and (for the documents and the
// stock) a click area over the tile.
struct Node {
    // The caption label's object name.
    const char* label;
    const char* caption;
    // The object name of the click area over the tile; null gives the tile no area, only a
    // clickable caption.
    const char* area;
    // The menu item name that a click on the caption or area passes to clickItem.
    const char* item;
    // An index into kCol.
    int col;
    // An index into kRow.
    int row;
    Icon icon;
    // The tile's base colour as 0xRRGGBB; the tile's gradient and the icon's cut-outs are derived
    // from it.
    QRgb colour;
};
// The top row holds the five steps in flow order, left to right; the two return tiles sit under
// columns 1 and 3.
const Node kNodes[] = {
    {"ghs", "△厂商", nullptr, "N206", 0, 0, Icon::Factory, 0x5f7186},
    {"cg", "采购入库", "cg2", "N301", 1, 0, Icon::Truck, 0x2f6db5},
    {"kc", "手机库存表", "kc2", "N412", 2, 0, Icon::Phones, 0x1f9075},
    {"xs", "销售出库", "xs2", "N302", 3, 0, Icon::Cart, 0xcf553c},
    {"kh", "△客户", nullptr, "N207", 4, 0, Icon::Person, 0x5f7186},
    {"ct", "采购退货", "pf2", "N303", 1, 1, Icon::Return, 0xe08c1a},
    {"xt", "销售退货", "bd2", "N304", 3, 1, Icon::Return, 0xe08c1a},
};

// The row of links under the picture.
struct Link {
    const char* label;
    const char* caption;
    const char* item;
};
// Each link is placed 110 pixels right of the one before, starting at x 170.
const Link kLinks[] = {
    {"sp", "△员工", "N208"}, {"wz", "△网站", "N808"}, {"help", "△帮助", "N804"}, {"wd", "△问答", "N805"}};

const QColor kFlow(0x4f, 0x6d, 0x92);
const QColor kReturn(0xe0, 0x8c, 0x1a);
const QColor kNote(0x5a, 0x6b, 0x80);

QPoint centreOf(const Node& n) { return {kCol[n.col], kRow[n.row]}; }
// With kTile 80, a centre at (245, 150) gives the rectangle from (205, 110) to (284, 189).
QRect tileOf(const Node& n) { return QRect(centreOf(n) - QPoint(kTile / 2, kTile / 2), QSize(kTile, kTile)); }

void clickItem(const char* name)
{
    // Without a main window a click does nothing.
    if (Fmain1) Fmain1->clickItem(QString::fromLatin1(name));
}

// The font arrives by value, so the caller's font is left unchanged.
QFont sized(QFont f, qreal points, bool bold = false)
{
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// ---- icons, drawn in white inside a 44 x 44 box ----

void drawFactory(QPainter& p, QRectF r, QColor tile)
{
    // The white brush comes from drawTile; only the parts later painted in the tile colour stand
    // out as holes.
    const qreal x = r.x(), y = r.y();
    p.drawRect(QRectF(x + 32, y, 7, 18));
    QPolygonF roof;
    roof << QPointF(x, y + 44) << QPointF(x, y + 16);
    // The saw-tooth roof: three teeth 11 wide, dropping from y+16 to y+22.
    for (int i = 0; i < 3; ++i) roof << QPointF(x + i * 11 + 11, y + 22) << QPointF(x + i * 11 + 11, y + 16);
    roof << QPointF(x + 44, y + 22) << QPointF(x + 44, y + 44);
    p.drawPolygon(roof);
    // The windows are painted in the tile colour, so they read as openings in the white building.
    p.setBrush(tile);
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(x + 5 + i * 13, y + 28, 8, 7));
}

void drawTruck(QPainter& p, QRectF r, QColor tile)
{
    const qreal x = r.x(), y = r.y();
    p.drawRoundedRect(QRectF(x, y + 8, 27, 24), 2, 2);
    QPolygonF cab;
    cab << QPointF(x + 29, y + 15) << QPointF(x + 38, y + 15) << QPointF(x + 44, y + 23) << QPointF(x + 44, y + 32)
        << QPointF(x + 29, y + 32);
    p.drawPolygon(cab);
    // Each wheel is a white disc with a hub in the tile colour.
    for (qreal cx : {x + 9.0, x + 36.0}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(cx, y + 36), 6, 6);
        p.setBrush(tile);
        p.drawEllipse(QPointF(cx, y + 36), 2.5, 2.5);
    }
    p.setBrush(tile);
    p.drawRect(QRectF(x + 32, y + 18, 7, 5));
}

void drawPhones(QPainter& p, QRectF r, QColor tile)
{
    const qreal x = r.x(), y = r.y();
    // Three phones; the middle one is drawn last and higher, so it overlaps the two others.
    const QPointF at[] = {{x + 1, y + 9}, {x + 27, y + 9}, {x + 13, y + 3}};
    for (QPointF o : at) {
        // The outline in the tile colour keeps overlapping phones apart; the pen is reset before
        // the screen is drawn.
        p.setPen(QPen(tile, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(o, QSizeF(17, 32)), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(tile.lighter(150));
        p.drawRect(QRectF(o + QPointF(3, 5), QSizeF(11, 19)));
        p.setBrush(tile);
        p.drawEllipse(o + QPointF(8.5, 28), 1.8, 1.8);
    }
    p.setBrush(Qt::white);
    // A white shelf under the phones, 48 wide, reaching 2 pixels past each side of the box.
    p.drawRoundedRect(QRectF(x - 2, y + 41, 48, 4), 2, 2);
}

void drawCart(QPainter& p, QRectF r, QColor tile)
{
    const qreal x = r.x(), y = r.y();
    // The handle and frame are a round-capped white line; the basket below is a filled polygon.
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF{QPointF(x, y + 5), QPointF(x + 7, y + 5), QPointF(x + 13, y + 31), QPointF(x + 40, y + 31)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF{QPointF(x + 9, y + 10), QPointF(x + 44, y + 10), QPointF(x + 39, y + 26), QPointF(x + 13, y + 26)});
    p.setBrush(tile);
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(x + 17 + i * 8, y + 14, 3, 9));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + 16, y + 39), 4, 4);
    p.drawEllipse(QPointF(x + 36, y + 39), 4, 4);
}

void drawPerson(QPainter& p, QRectF r, QColor)
{
    const qreal x = r.x(), y = r.y();
    p.drawEllipse(QPointF(x + 22, y + 12), 10, 10);
    // Angles are in sixteenths of a degree, so 0 to 180 * 16 paints the upper half of the ellipse
    // as shoulders.
    p.drawPie(QRectF(x + 3, y + 26, 38, 36), 0, 180 * 16);
}

void drawReturn(QPainter& p, QRectF r, QColor)
{
    const qreal x = r.x(), y = r.y();
    QPainterPath path;
    path.moveTo(x + 14, y + 13);
    path.lineTo(x + 28, y + 13);
    // The circle's centre is (x+28, y+24); starting at 90 degrees (the top) and sweeping -180 goes
    // clockwise round the right side to the bottom point (x+28, y+35).
    path.arcTo(QRectF(x + 17, y + 13, 22, 22), 90, -180);
    path.lineTo(x + 8, y + 35);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // An arrow head pointing left at the start of the path.
    p.drawPolygon(QPolygonF{QPointF(x + 2, y + 13), QPointF(x + 16, y + 3), QPointF(x + 16, y + 23)});
}

void drawTile(QPainter& p, const Node& n)
{
    const QRectF r = tileOf(n);
    const QColor c = QColor::fromRgb(n.colour);
    p.setPen(Qt::NoPen);
    // A translucent shadow of the tile, 3 pixels lower, drawn first so the tile covers all of it
    // but the bottom edge.
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(r.translated(0, 3), 16, 16);
    // The gradient runs top to bottom, from the lighter colour to the base colour.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawRoundedRect(r, 16, 16);
    p.setBrush(Qt::white);
    // The 44 by 44 box centred in the tile, which every icon function draws into.
    const QRectF box(r.center() - QPointF(22, 22), QSizeF(44, 44));
    // save and restore keep the pens and brushes the icon functions set from reaching the next
    // tile.
    p.save();
    switch (n.icon) {
    case Icon::Factory: drawFactory(p, box, c); break;
    case Icon::Truck: drawTruck(p, box, c); break;
    case Icon::Phones: drawPhones(p, box, c); break;
    case Icon::Cart: drawCart(p, box, c); break;
    case Icon::Person: drawPerson(p, box, c); break;
    case Icon::Return: drawReturn(p, box, c); break;
    }
    p.restore();
}

// ---- arrows ----

// A polyline ending in an arrow head.
void drawArrow(QPainter& p, QPolygonF line, const QColor& colour, bool dashed)
{
    // The head points along the last segment only; earlier points just shape the shaft.
    const QPointF tip = line.last();
    const QPointF from = line[line.size() - 2];
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    // The unit direction u and its normal n place the head: tip, and two corners 13 back along u
    // and 7 to either side.
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // The shaft stops 10 short of the tip, inside the head, so the flat-capped line does not show
    // past the point.
    line.last() = tip - u * 10;
    QPen pen(colour, dashed ? 3 : 4, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, tip - u * 13 + n * 7, tip - u * 13 - n * 7});
}

void drawNote(QPainter& p, QPointF centre, const QString& text, const QColor& colour)
{
    p.setPen(colour);
    // The text is centred in a 100 by 20 box around the given centre.
    p.drawText(QRectF(centre - QPointF(50, 10), QSizeF(100, 20)), Qt::AlignCenter, text);
}

// The picture of the shop's work flow.
class MapPicture : public QWidget {
public:
    explicit MapPicture(QWidget* parent) : QWidget(parent) { setFixedSize(kWidth, kHeight); }
    std::function<void()> onDoubleClick;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintBackground(p);
        paintZones(p);
        paintFlow(p);
        paintReturns(p);
        for (const Node& n : kNodes) drawTile(p, n);
        paintLinkPanel(p);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // Only a left-button double-click runs the handler, and only when one is set.
        if (e->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
    }

private:
    void paintBackground(QPainter& p)
    {
        QLinearGradient bg(0, 0, 0, kHeight);
        bg.setColorAt(0, QColor(0xf7, 0xfa, 0xfd));
        bg.setColorAt(1, QColor(0xe6, 0xee, 0xf7));
        p.fillRect(rect(), bg);
        // A 58-pixel header band, painted over the background gradient.
        QLinearGradient head(0, 0, 0, 58);
        head.setColorAt(0, QColor(0x35, 0x78, 0xc4));
        head.setColorAt(1, QColor(0x1d, 0x4f, 0x8c));
        p.fillRect(QRect(0, 0, kWidth, 58), head);
        p.setPen(Qt::white);
        p.setFont(sized(font(), 16, true));
        p.drawText(QRect(24, 0, 300, 58), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("手机店业务流程"));
        p.setFont(sized(font(), 9.5));
        p.setPen(QColor(0xdc, 0xe8, 0xf7));
        p.drawText(QRect(300, 0, kWidth - 324, 58), Qt::AlignVCenter | Qt::AlignRight,
                   QStringLiteral("单击图标或名称打开对应窗口　双击空白处访问官方网站"));
    }

    // Three lanes: buying, stock, selling.
    void paintZones(QPainter& p)
    {
        struct Zone {
            int left, right;
            QRgb fill, ink;
            const char* title;
        };
        // The tile columns fall inside the lanes: columns 0 and 1 (tiles 50 to 285) in the first,
        // column 2 (360 to 440) in the second, columns 3 and 4 (515 to 750) in the third.
        const Zone zones[] = {{20, 320, 0xe8f0fa, 0x2f6db5, "进货"},
                              {330, 470, 0xe4f3ee, 0x1f9075, "库存"},
                              {480, 780, 0xfbece8, 0xcf553c, "销售"}};
        p.setFont(sized(font(), 10, true));
        for (const Zone& z : zones) {
            // Every lane spans y 72 to 390, ending above the link panel at 400.
            const QRectF r(z.left, 72, z.right - z.left, 318);
            p.setPen(QPen(QColor::fromRgb(z.ink).lighter(170), 1));
            p.setBrush(QColor::fromRgb(z.fill));
            p.drawRoundedRect(r, 10, 10);
            p.setPen(QColor::fromRgb(z.ink));
            p.drawText(r.adjusted(12, 6, -12, 0), Qt::AlignTop | Qt::AlignLeft, QString::fromUtf8(z.title));
        }
    }

    // Supplier → purchase → stock → sale → customer.
    void paintFlow(QPainter& p)
    {
        const char* notes[] = {"供货", "入库", "出库", "交货"};
        p.setFont(sized(font(), 9));
        const int y = kRow[0];
        for (int i = 0; i < 4; ++i) {
            // Arrows run between neighbouring tiles with a 6-pixel gap: for i = 0, from 90 + 40 +
            // 6 = 136 to 245 - 40 - 6 = 199, with its note centred at 167.5, 16 pixels above.
            const qreal from = kCol[i] + kTile / 2 + 6;
            const qreal to = kCol[i + 1] - kTile / 2 - 6;
            drawArrow(p, QPolygonF{QPointF(from, y), QPointF(to, y)}, kFlow, false);
            drawNote(p, QPointF((from + to) / 2, y - 16), QString::fromUtf8(notes[i]), kNote);
        }
    }

    // Stock → purchase return → supplier; customer → sales return → stock.
    void paintReturns(QPainter& p)
    {
        // 150 + 40 + 34 = 224, which lies under the row-0 captions that start at 197.
        const qreal top = kRow[0] + kTile / 2 + 34;  // under the captions
        const qreal y = kRow[1];
        const qreal half = kTile / 2 + 6;
        p.setFont(sized(font(), 9));
        // From stock, 15 pixels left of its centre, down to y 318, then left to the purchase
        // return tile (245 + 46 = 291); the matching arrow into stock runs 15 pixels right of
        // centre, so the two vertical lines stay apart.
        drawArrow(p, QPolygonF{{kCol[2] - 15.0, top}, {kCol[2] - 15.0, y}, {kCol[1] + half, y}}, kReturn, true);
        drawArrow(p, QPolygonF{{kCol[1] - half, y}, {qreal(kCol[0]), y}, {qreal(kCol[0]), top}}, kReturn, true);
        drawArrow(p, QPolygonF{{qreal(kCol[4]), top}, {qreal(kCol[4]), y}, {kCol[3] + half, y}}, kReturn, true);
        drawArrow(p, QPolygonF{{kCol[3] - half, y}, {kCol[2] + 15.0, y}, {kCol[2] + 15.0, top}}, kReturn, true);
        const QColor ink = kReturn.darker(125);
        // The note is centred between the supplier's column and the return tile's left gap: (90 +
        // 245 - 46) / 2 = 144.5.
        drawNote(p, QPointF((kCol[0] + kCol[1] - half) / 2, y - 14), QStringLiteral("退回厂商"), ink);
        drawNote(p, QPointF((kCol[4] + kCol[3] + half) / 2, y - 14), QStringLiteral("顾客退回"), ink);
    }

    void paintLinkPanel(QPainter& p)
    {
        // The panel spans y 400 to 446, so its vertical centre is 423, the same line the
        // constructor centres the link labels on.
        const QRectF r(20, 400, kWidth - 40, 46);
        p.setPen(QPen(QColor(0xc9, 0xd6, 0xe6), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 8, 8);
        p.setPen(kNote);
        p.setFont(sized(font(), 10, true));
        p.drawText(r.adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("常用入口"));
        // Legend of the two kinds of arrow.
        const qreal y = r.center().y();
        p.setFont(sized(font(), 9));
        p.setPen(QPen(kFlow, 4));
        // A solid sample of the flow arrow and a dashed sample of the return arrow, each followed
        // by its text.
        p.drawLine(QPointF(578, y), QPointF(604, y));
        p.setPen(QPen(kReturn, 3, Qt::DashLine));
        p.drawLine(QPointF(692, y), QPointF(718, y));
        p.setPen(kNote);
        p.drawText(QRectF(610, y - 9, 76, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("进货与销售"));
        p.drawText(QRectF(724, y - 9, 40, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("退货"));
    }
};

// A click area over a tile: a green ring while the mouse is on it.
class MapArea : public TClickLabel {
public:
    using TClickLabel::TClickLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Nothing is painted unless the mouse is over the area, so the tile underneath shows
        // through.
        if (!hovered()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kGreen, 3));
        p.setBrush(Qt::NoBrush);
        // Inset by half the 3-pixel pen so the ring lies inside the area; the area is 4 pixels
        // larger than the tile on each side.
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 17, 17);
    }
};

TClickLabel* addLabel(QWidget* picture, const char* name, const char* caption, const char* item, QPoint centreTop,
                      qreal points, bool bold)
{
    auto* l = new TClickLabel(QString::fromUtf8(caption), picture);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(sized(l->font(), points, bold));
    // The label is sized to its text first, so its width is known when centring it on centreTop's
    // x.
    l->adjustSize();
    l->move(centreTop.x() - l->width() / 2, centreTop.y());
    // item points into a static table, so capturing the pointer by value stays valid for the whole
    // program.
    QObject::connect(l, &TClickLabel::clicked, l, [item] { clickItem(item); });
    return l;
}

}  // namespace

TFdaohang1::TFdaohang1(QWidget* parent) : QWidget(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fdaohang1"));
    setWindowTitle(QStringLiteral("业务导航图"));
    auto* picture = new MapPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setToolTip(QStringLiteral("双点图片，打开官方网站"));
    // A double-click anywhere on the picture opens menu item N808.
    picture->onDoubleClick = [] { clickItem("N808"); };
    Image1 = picture;

    for (const Node& n : kNodes) {
        const QRect tile = tileOf(n);
        // The caption is centred one pixel right of the tile centre, its top kLabelGap below the
        // tile: for row 0, y 197.
        addLabel(picture, n.label, n.caption, n.item, {tile.center().x() + 1, tile.bottom() + kLabelGap}, 11, true);
        if (!n.area) continue;
        auto* area = new MapArea(QString(), picture);
        area->setObjectName(QString::fromLatin1(n.area));
        // The area overlaps the tile by 4 pixels on each side, giving an 88 by 88 hover ring.
        area->setGeometry(tile.adjusted(-4, -4, 4, 4));
        const char* item = n.item;
        connect(area, &TClickLabel::clicked, area, [item] { clickItem(item); });
    }
    // Link centres fall at x 170, 280, 390 and 500.
    int x = 170;
    for (const Link& l : kLinks) {
        auto* label = addLabel(picture, l.label, l.caption, l.item, {x, 0}, 10.5, false);
        // Each link label is centred on y 423, the link panel's vertical centre.
        label->move(label->x(), 423 - label->height() / 2);
        x += 110;
    }
    Label1 = new QLabel(QStringLiteral("Build 2014.01.14"), picture);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(sized(Label1->font(), 8));
    Label1->setStyleSheet(QStringLiteral("color: #7a8797"));
    Label1->adjustSize();
    // Placed 22 pixels from the right edge and 4 from the bottom of the picture.
    Label1->move(kWidth - 22 - Label1->width(), kHeight - 4 - Label1->height());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    // SetFixedSize fixes the window at the picture's 800 by 474 size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The main window's N810 item is ticked while the map exists.
    if (Fmain1) Fmain1->item(QStringLiteral("N810"))->setChecked(true);
}

void TFdaohang1::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // The tick is cleared only when the close was accepted, so a refused close leaves it set.
    if (e->isAccepted() && Fmain1) Fmain1->item(QStringLiteral("N810"))->setChecked(false);
}
