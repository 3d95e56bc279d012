/*
 * Converts points and margins to and from the text form "(a,b,...)". NumbersText writes whole
 * numbers without decimals and other numbers with three decimals. ParseNumbers accepts only a
 * parenthesised, comma-separated list of exactly the requested count of finite numbers.
 * TvgPosition and TvgBounds use both: malformed text sets FMalformed and keeps the previous value,
 * and valid text goes to the owner.
 */
#include "vgPosition.h"

#include "vgControl.h"

#include <QStringList>
#include <cmath>

namespace octaro {

QString NumbersText(const std::vector<double>& numbers) {
    QStringList parts;
    for (double number : numbers) {
        // The 1e15 bound keeps the qint64 conversion exact. For example, {3, 2.5} gives
        // "(3,2.500)".
        if (number == std::floor(number) && std::fabs(number) < 1e15)
            parts << QString::number(qint64(number));
        else
            parts << QString::number(number, 'f', 3);
    }
    return "(" + parts.join(',') + ")";
}

std::optional<std::vector<double>> ParseNumbers(const QString& text, size_t count) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith('(') || !trimmed.endsWith(')')) return std::nullopt;
    // For example, "( 1, 2 )" is trimmed, and stripping the parentheses leaves the parts " 1" and
    // " 2".
    const QStringList parts = trimmed.mid(1, trimmed.size() - 2).split(',');
    if (size_t(parts.size()) != count) return std::nullopt;
    std::vector<double> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const double number = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(number)) return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

QString TvgPosition::Point() const {
    return NumbersText({double(FOwner.x()), double(FOwner.y())});
}

void TvgPosition::SetPoint(const QString& text) {
    const std::optional<std::vector<double>> point = ParseNumbers(text, 2);
    FMalformed = !point;
    if (point) FOwner.SetPosition(QPointF((*point)[0], (*point)[1]));
}

QString TvgBounds::Rect() const {
    return NumbersText({FMargins.left(), FMargins.top(), FMargins.right(), FMargins.bottom()});
}

void TvgBounds::SetRect(const QString& text) {
    const std::optional<std::vector<double>> rect = ParseNumbers(text, 4);
    FMalformed = !rect;
    if (rect) SetMargins(QMarginsF((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]));
}

void TvgBounds::SetMargins(const QMarginsF& margins) {
    FMargins = margins;
    // The owner is told after every valid set, even when the margins are unchanged.
    FOwner.Changed();
}

} // namespace octaro
