#include "sources/SourcesController.h"

SourcesController::SourcesController(ViewSession& session, EdidDialogHost edid,
                                     InputOptionDialogs options)
    : m_edid(session, std::move(edid)), m_vga(session), m_options(session, std::move(options))
{}
