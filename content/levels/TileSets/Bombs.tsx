<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Bombs" tilewidth="152" tileheight="138" tilecount="5" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0"><image width="152" height="138" source="_specials/horizontal.svg"/></tile>
 <tile id="1"><image width="152" height="138" source="_specials/vertical.svg"/></tile>
 <tile id="2"><image width="152" height="138" source="_specials/wrapped.svg"/></tile>
 <tile id="3"><image width="152" height="138" source="_specials/colour.svg"/></tile>
 <tile id="4"><image width="152" height="138" source="_specials/dragonfly.svg"/></tile>
</tileset>
