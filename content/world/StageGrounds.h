#pragma once
// The stage grounds the shooter run copies: "Prefabs/City/City_1" to
// "Prefabs/City/City_10" and the highway. Each city ground is one template
// for both worlds: a walkable ground with crossing roads and a few blocking
// houses (nav geometry, colliders and renderers), plus the city world's
// shops, police stations and points.
namespace content {

// Connects MapGeometry's renderer hook (a box MeshRenderer in the piece's
// colour, so snapshots show map pieces) and registers the ground templates.
void RegisterStageGrounds();

}  // namespace content
