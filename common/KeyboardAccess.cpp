#include "KeyboardAccess.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace kin {

namespace {

constexpr int kFrameWidth = 3;

// A ring around the focused control, drawn over its neighbours: black outside, white inside, so
// it shows on the light and the dark backgrounds alike. It lets the mouse through.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusRing"));
    }

    void surround(QWidget& w) {
        const QRect r = w.geometry().adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
        setGeometry(r);
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
};

class Keyboard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
            case QEvent::FocusIn: {
                const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
                if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) showRing(*w);
                else hideRing();
                break;
            }
            case QEvent::FocusOut: hideRing(); break;
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(e);
                // The toolkit inverts a scroll bar's arrow keys; on a horizontal bar that sends the
                // thumb against the arrow. Left and Right move it as the bar's own arrows do.
                auto* bar = qobject_cast<QScrollBar*>(w);
                if (bar && bar->orientation() == Qt::Horizontal && key->modifiers() == Qt::NoModifier &&
                    (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
                    bar->triggerAction(key->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                  : QAbstractSlider::SliderSingleStepAdd);
                    return true;
                }
                QWidget* window = w->window();
                if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
                    windowsClosedByEscape().contains(window->objectName())) {
                    window->close();
                    return true;
                }
                break;
            }
            default: break;
        }
        return false;
    }

private:
    void showRing(QWidget& w) {
        QWidget* parent = w.parentWidget();
        if (!parent || w.isWindow()) return;
        if (!ring_ || ring_->parentWidget() != parent) {
            delete ring_;
            ring_ = new FocusRing(parent);
        }
        ring_->surround(w);
    }

    void hideRing() {
        if (ring_) ring_->hide();
    }

    QPointer<FocusRing> ring_;
};

}  // namespace

QStringList windowsClosedByEscape() {
    return {QStringLiteral("frmGrafica"), QStringLiteral("frmAjudaG"), QStringLiteral("frmAjudaL"),
            QStringLiteral("frmAjudaS")};
}

void installKeyboardAccess(QApplication& app) { app.installEventFilter(new Keyboard(&app)); }

}  // namespace kin
