#pragma once
#include <QRectF>
#include <string>

class QPainter;

namespace kalmora {

class CLogDia_generic;

// The charts of a report, drawn by the same painter code as the workbook's windows into a
// rectangle of the page (in points).
void DruckeSieblinie(QPainter& painter, const CLogDia_generic& diagramm, const QRectF& rahmen);
// `diagrammText` is the Proctor chart text ("@"-lists).
void DruckeProctorDiagramm(QPainter& painter, const std::string& diagrammText, const QRectF& rahmen);

}  // namespace kalmora
