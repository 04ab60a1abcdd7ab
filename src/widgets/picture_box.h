#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture from our artwork, drawn as large as its box allows while keeping its proportions.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& resource, QSize designSize, QWidget* parent = nullptr);
    QSize sizeHint() const override { return designSize_; }
    bool hasPicture() const { return renderer_.isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    QSize designSize_;
};
