#include "sim/Reports.h"

namespace {
struct ReportState {
    Reports::Handler handler = nullptr;
    long raised = 0;
    ReportRequest last;
};
ReportState& State() {
    static ReportState state;
    return state;
}
}  // namespace

void Reports::SetHandler(Handler handler) { State().handler = handler; }

void Reports::Raise(const ReportRequest& request) {
    ReportState& s = State();
    ++s.raised;
    s.last = request;
    if (s.handler) s.handler(request);
}

void Reports::Raise(int widthType, const std::string& body, const std::string& title) {
    ReportRequest r;
    r.widthType = widthType;
    r.body = body;
    r.title = title;
    Raise(r);
}

long Reports::RaisedCount() { return State().raised; }
const ReportRequest& Reports::Last() { return State().last; }
void Reports::ResetCount() { State().raised = 0; }
