#pragma once
// A toast controller that keeps every toast it was asked to show.

#include <string>
#include <utility>
#include <vector>

#include "app/services/ToastController.h"

namespace bexo {

class MemoryToastController final : public ToastController {
public:
    void show(const std::string& title, const std::string& detail) override { shown.emplace_back(title, detail); }

    std::vector<std::pair<std::string, std::string>> shown;
};

} // namespace bexo
