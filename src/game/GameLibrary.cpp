// Anchors the game library so that it links while its folders are still empty.
namespace game {
int GameLibraryAnchor() { return 0; }
}  // namespace game
