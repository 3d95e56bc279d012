// The sub-objects a control streams with dotted names: "Position.Point" and "Padding.Rect",
// each a text of numbers in brackets.
#pragma once

#include <QMarginsF>
#include <QObject>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace octaro {

class TvgControl;

// "(3,5)", "(3.500,-2)": whole numbers without a fraction, others with three decimals.
QString NumbersText(const std::vector<double>& numbers);
// The numbers of such a text; nothing unless it holds exactly `count` finite numbers.
std::optional<std::vector<double>> ParseNumbers(const QString& text, size_t count);

// The control's place within its parent.
class TvgPosition : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Point READ Point WRITE SetPoint)
    Q_CLASSINFO("default:Point", "(0,0)")

public:
    explicit TvgPosition(TvgControl& owner) : FOwner(owner) {}
    QString Point() const;
    // A text that is no point leaves the control where it is and marks the position malformed.
    void SetPoint(const QString& text);
    bool Malformed() const { return FMalformed; }

private:
    TvgControl& FOwner;
    bool FMalformed = false;
};

// The control's padding: the room its parent leaves around it when it aligns it.
class TvgBounds : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Rect READ Rect WRITE SetRect)
    Q_CLASSINFO("default:Rect", "(0,0,0,0)")

public:
    explicit TvgBounds(TvgControl& owner) : FOwner(owner) {}
    QString Rect() const;
    void SetRect(const QString& text);
    bool Malformed() const { return FMalformed; }
    QMarginsF Margins() const { return FMargins; }
    void SetMargins(const QMarginsF& margins);

private:
    TvgControl& FOwner;
    QMarginsF FMargins;
    bool FMalformed = false;
};

} // namespace octaro
