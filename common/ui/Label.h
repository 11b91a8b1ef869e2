#pragma once
#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <functional>

namespace kalmora {

// Static text with its own colours, an optional gradient background and link behaviour.
// The setters return the label so that calls can be chained.
class CLabel : public QLabel {
  Q_OBJECT
 public:
  enum LinkKind { kNoLink = 0, kLink = 1, kMailLink = 2 };

  explicit CLabel(QWidget* parent = nullptr);
  explicit CLabel(const QString& text, QWidget* parent = nullptr);
  ~CLabel() override;

  // Solid background of `colour`; with `gradient` vertical bands from `colour` towards `second`.
  CLabel& SetBackgroundColor(const QColor& colour, const QColor& second = QColor(), bool gradient = false);
  CLabel& SetForegroundColor(const QColor& colour);
  // Sets the shown text; a label that reacts to its text does so here.
  virtual CLabel& SetCaption(const QString& text);
  // A click opens the link target (or the label's text when there is none) in the browser.
  // With `notifyParent` the click is reported through clicked() instead.
  CLabel& EnableLink(bool on, bool notifyParent = false);
  // A click writes a mail to the address shown in the label.
  CLabel& EnableMailLink(bool on, bool notifyParent = false);
  CLabel& SetLinkTarget(const QString& target);

  QColor TextColour() const { return m_textColour; }
  // The colour the background is filled with (the button face while none was set).
  QColor BackgroundColour() const;
  int Link() const { return m_linkKind; }
  // What a click opens; empty without a link.
  QUrl LinkUrl() const;

  // Test seam: how a link is opened (default: the desktop's handler).
  void SetUrlOpener(std::function<void(const QUrl&)> opener);

 signals:
  // A click on a label that notifies its parent.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Repaint();

  QColor m_textColour;
  bool m_hasBackground = false;  // a background colour was given; else the button face
  bool m_gradient = false;
  QColor m_backgroundColour;
  QColor m_secondColour;
  int m_linkKind = kNoLink;
  bool m_notifyParent = false;
  QString m_linkTarget;
  std::function<void(const QUrl&)> m_openUrl;
};

}  // namespace kalmora
