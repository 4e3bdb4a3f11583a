/*
 * Hands every report to GameUi; the shorthand builds a portrait-free request and forwards it.
 */
#include "sim/Reports.h"

#include "sim/GameUi.h"

void Reports::Raise(const ReportRequest& request) { GameUi::Get().Report(request); }

void Reports::Raise(int widthType, const std::string& body, const std::string& title) {
    ReportRequest r;
    r.widthType = widthType;
    r.body = body;
    r.title = title;
    Raise(r);
}
