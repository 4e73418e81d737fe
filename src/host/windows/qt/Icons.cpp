/*
 * Draws the program's icons from shapes in code, so they need no image files and are sharp at
 * several sizes. GetOutline gives a glyph as a closed shape in glyph units, and MakeIcon fills it
 * with the image's ink, the overlay after the image.
 */
#include <QPainter>
#include <QPainterPath>

#include "host/windows/qt/Widgets.h"

namespace NWidgets {
namespace {

/// Glyphs are drawn on a square of this many units.
constexpr int kGlyphSize = 16;

// Returns the outline of the drawn lines rather than the lines, so that filling works for every
// glyph alike. The pen's colour has no effect.
QPainterPath Stroke(std::initializer_list<QPolygonF> lines, double width) {
    QPainterPath path;
    for (const QPolygonF& line : lines) {
        path.addPolygon(line);
    }
    return QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)).createStroke(path);
}

QPainterPath Fill(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    return path;
}

QPainterPath Disc(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Sun() {
    constexpr int kRays = 8;
    QPainterPath path = Disc({8, 8}, 3.2);
    for (int ray = 0; ray < kRays; ++ray) {
        // A point is turned about the origin first and then moved to the centre. For ray 2, at 90
        // degrees, (5.2, 0) becomes (0, 5.2) and then (8, 13.2).
        const QTransform turn = QTransform().translate(8, 8).rotate(360.0 * ray / kRays);
        path.addPath(turn.map(Stroke({{{5.2, 0}, {6.8, 0}}}, 1.4)));
    }
    return path;
}

QPainterPath GetOutline(KGlyph glyph) {
    switch (glyph) {
        case KGlyph::kNone:
            break;
        case KGlyph::kPlay:
            return Fill({{4, 2}, {14, 8}, {4, 14}});
        case KGlyph::kStop:
            return Fill({{3, 3}, {13, 3}, {13, 13}, {3, 13}});
        case KGlyph::kMoon:
            // The second disc bites into the upper right and leaves a crescent.
            return Disc({8, 8}, 6).subtracted(Disc({11.5, 5.5}, 5));
        case KGlyph::kSun:
            return Sun();
        case KGlyph::kTable:
            return Stroke({{{3, 4}, {13, 4}}, {{3, 8}, {13, 8}}, {{3, 12}, {13, 12}}}, 2);
        case KGlyph::kCheck:
            return Stroke({{{3, 8.5}, {6.5, 12}, {13, 4.5}}}, 2);
        case KGlyph::kDash:
            return Stroke({{{4, 8}, {12, 8}}}, 2);
        case KGlyph::kDiamond:
            return Fill({{8, 3.5}, {12.5, 8}, {8, 12.5}, {3.5, 8}});
        case KGlyph::kFlash:
            return Fill({{14, 4}, {7.5, 11}, {11, 11}, {9.5, 16}, {16, 9}, {12.5, 9}});
        case KGlyph::kPencil:
            return Fill({{2, 14}, {3, 10}, {11.5, 1.5}, {14.5, 4.5}, {6, 13}});
        case KGlyph::kWave:
            return Stroke({{{1, 4}, {3, 4}, {3, 12}, {8, 12}, {8, 4}, {12, 4}, {12, 12}, {15, 12}}}, 1.8);
    }
    // An empty path fills nothing, so an overlay without a glyph leaves the image as it is.
    return {};
}

}  // namespace

QIcon MakeIcon(KImage image, KImage overlay) {
    QIcon icon;
    // Gives pixmaps of 16, 32 and 64 pixels, each drawn anew instead of enlarged.
    for (const int scale : {1, 2, 4}) {
        QPixmap pixmap(kGlyphSize * scale, kGlyphSize * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        for (const KImage& layer : {image, overlay}) {
            painter.fillPath(GetOutline(layer.mGlyph), QColor(static_cast<QRgb>(layer.mInk)));
        }
        // Painting has to end before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal);
        // Without a pixmap for this mode Qt would derive one, and could tint the icon in a
        // selected row.
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}

}  // namespace NWidgets
