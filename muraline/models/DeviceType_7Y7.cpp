/*
 * Stores the type names that InputToCard later reads, then runs the shared ribbon set-up.
 */
#include "models/DeviceType_7Y7.h"

#include "models/ModelTraits.h"
#include "models/ModelUiSetup.h"

void DeviceType_7Y7::SetupModelUI(ModelUiTexts texts, ModelUiPlan& plan)
{
    const int listed =
        ModelUiSetup::SourceTreeItemCount(ModelUiRows::RowOf(Traits().identity.code), texts);
    for (int input = 1; input <= listed && input <= kInputCount; ++input) {
        m_inputTypes[std::size_t(input - 1)] = texts.Type(input);
    }
    // texts is moved away here, so the types must be read beforehand.
    DeviceType_State::SetupModelUI(std::move(texts), plan);
}
