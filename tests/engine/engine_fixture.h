/*
 * Gives engine tests a fresh engine per test, with the sound output chosen by the derived fixture
 * and helpers to run frames and make boxes.
 */
#pragma once

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <memory>

// An engine with no game: resources from the build, no documents.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(engine::SoundOutput sound = engine::SoundOutput::none) {
    engine::EngineOptions options;
    options.resourceDir = WENDRILL_TEST_RESOURCE_DIR;
    options.documentsDir = std::filesystem::temp_directory_path();
    options.soundOutput = sound;
    engine_ = std::make_unique<engine::Engine>(options);
    // Switched on before a test runs its first frame, so events() can be checked without a trace
    // file.
    engine_->trace().keepInMemory(true);
  }

  engine::Engine& engine() { return *engine_; }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->runFrame();
  }
  std::shared_ptr<engine::Rect> box(double left, double top, double w, double h) {
    return engine_->display().newRect(left, top, w, h);
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
};
