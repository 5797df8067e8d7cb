#pragma once
// A material: a shader name and named colour, float and texture properties
// ("_Color", "_MainColor", "_TopLight", "_MainTex"...). Materials are shared
// by std::shared_ptr; Renderer::material() hands out a renderer's own copy so
// that tinting one object never tints another that shares the original.
#include <map>
#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/core/Resources.h"

namespace platform {

class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

  explicit Material(std::string shaderName = "Standard", std::string name = {})
      : name_(std::move(name)), shader_(std::move(shaderName)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  // A new material with the same shader and properties.
  static std::shared_ptr<Material> Copy(const Material& m);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& shaderName() const { return shader_; }
  void SetShader(std::string s) { shader_ = std::move(s); }

  bool HasProperty(const std::string& prop) const;

  // Reading an unset property gives the shader default: transparent black, 0, no
  // texture, offset (0, 0) and scale (1, 1).
  void SetColor(const std::string& prop, Color c) { colors_[prop] = c; }
  Color GetColor(const std::string& prop) const;
  void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
  float GetFloat(const std::string& prop) const;
  void SetTexture(const std::string& prop, std::shared_ptr<Texture> t) { textures_[prop].texture = std::move(t); }
  std::shared_ptr<Texture> GetTexture(const std::string& prop) const;
  void SetTextureOffset(const std::string& prop, Vec2 o) { textures_[prop].offset = o; }
  Vec2 GetTextureOffset(const std::string& prop) const;
  void SetTextureScale(const std::string& prop, Vec2 s) { textures_[prop].scale = s; }
  Vec2 GetTextureScale(const std::string& prop) const;

  // The main colour and texture ("_Color", "_MainTex").
  Color color() const { return GetColor(kColor); }
  void SetColor(Color c) { SetColor(kColor, c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTex, std::move(t)); }
  Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vec2 o) { SetTextureOffset(kMainTex, o); }
  Vec2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(Vec2 s) { SetTextureScale(kMainTex, s); }

  // The colour a snapshot paints: "_Color", else "_MainColor", else
  // "_TintColor", else white.
  Color displayColor() const;

  void CopyPropertiesFrom(const Material& other);

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
  };
  std::string name_;
  std::string shader_;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, TextureSlot> textures_;
};

}  // namespace platform
